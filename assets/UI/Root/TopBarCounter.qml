import QtQuick
import kit

// A number with its picture, on a pill of glass.
Item {
    property alias icon: picture
    property alias label: number

    width: 290
    height: Style.touch

    Card {
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        radius: Style.round
        color: Style.glass
    }
    Icon {
        id: picture
        objectName: "GoldIcon"
        anchors.verticalCenter: parent.verticalCenter
        x: 6
        size: 84
    }
    Label {
        id: number
        objectName: "Text"
        anchors {
            fill: parent
            leftMargin: 96
            rightMargin: Style.gap
        }
        size: 52
        color: Style.white
    }
}
