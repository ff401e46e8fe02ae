import QtQuick
import Zeil
import kit

// A banner of another game: a coloured card with its picture, its name and one line about it.
Pressable {
    id: banner
    property color tint: Style.blue
    property string emoji
    property string name
    property string line

    width: parent ? parent.width : 800
    height: 260

    Slab {
        objectName: "and"
        anchors.fill: parent
        radius: Style.radius
        color: banner.tint
        lip: Style.lip

        Icon {
            id: picture
            x: Style.gap
            anchors.verticalCenter: parent.verticalCenter
            size: 180
            emoji: banner.emoji
        }
        Column {
            anchors {
                left: picture.right
                leftMargin: Style.gap
                right: parent.right
                rightMargin: Style.gap
                verticalCenter: parent.verticalCenter
            }
            spacing: Style.smallGap
            Label {
                width: parent.width
                text: banner.name
                size: Style.largeText
                color: Style.white
                horizontalAlignment: Text.AlignLeft
            }
            Paragraph {
                text: banner.line
                size: Style.smallText
                color: Style.white
                horizontalAlignment: Text.AlignLeft
            }
        }
        Badge {
            x: parent.width - width - Style.gap
            y: Style.smallGap
            text: "Gratis"
            color: Style.amber
        }
    }
    Item {
        objectName: "ios"
        visible: false
    }
}
