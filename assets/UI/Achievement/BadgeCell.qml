import QtQuick
import Zeil
import kit

// A medal in the badge case: its picture and name, how many there are, and its marks.
Pressable {
    width: 290
    height: 330

    Card {
        anchors.fill: parent
        color: Style.sand
    }
    Item {
        objectName: "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        width: 0
        height: 0
        scale: 1.2
    }
    Label {
        objectName: "Text_quantity"
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: 24
        }
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        size: Style.smallText
        color: Style.ink
        elide: Text.ElideRight
    }
    Label {
        objectName: "ExtralText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        size: Style.smallText
        color: Style.ink
        visible: false
    }
    Icon {
        objectName: "Favourite"
        x: 12
        y: 12
        size: 60
        emoji: "❤️"
        visible: false
    }
    Badge {
        objectName: "New"
        x: parent.width - width - 8
        y: 8
        textId: 108413
        visible: false
    }
    Dot {
        objectName: "Gemstone"
        x: parent.width - width - 16
        y: 200
        width: 64
        color: Style.plum
        visible: false
        Label {
            objectName: "Gemstonetext"
            anchors.centerIn: parent
            size: Style.smallText
            color: Style.white
        }
    }
}
