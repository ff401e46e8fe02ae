import QtQuick
import Zeil
import kit

// One reward on a card: its picture, and below it the count or a theme's name. All of it follows the `width`.
Card {
    id: cell

    property string countFormat: "× {0}"
    property color textColor: Style.ink
    readonly property real textSize: Math.max(Style.smallText, width * 0.22)
    /// Moves the chip-progress badge down from the card's top edge, where a frame around the card would cut it.
    property real progressOffset: 0

    width: 232
    height: width * 1.16
    radius: width * 0.16

    UIProp {
        propIconRoot: icon
        timeLimitIcon: clock
        fragmentIcon: fragment
        propCount: count
        propCountFormat: cell.countFormat
        countProgress: progress
        themeImage: theme
        themeName: name
        headIcon: head
        badgeIcon: badge
        badgeGemstone: gemstone
        badgeGemstoneText: gemstone
    }

    Item {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: cell.width * 0.11
        width: cell.width * 0.62
        height: width

        Item {
            id: icon
            objectName: "Icon"
            anchors.fill: parent
        }
        Picture {
            id: head
            anchors.fill: parent
            visible: false
        }
        Picture {
            id: theme
            anchors.fill: parent
            anchors.margins: -cell.width * 0.05
            radius: cell.radius * 0.7
            sizing: Picture.Crop
            visible: false
        }
        Icon {
            id: clock
            x: parent.width * 0.7
            y: parent.height * 0.62
            size: cell.width * 0.27
            emoji: "⏱️"
            visible: false
        }
        Icon {
            id: fragment
            x: parent.width * 0.72
            y: -size * 0.2
            size: cell.width * 0.27
            emoji: "🧩"
            visible: false
        }
        Item {
            objectName: "EffectRoot"
            anchors.centerIn: parent
        }
    }

    Item {
        id: badge
        anchors.centerIn: parent
        width: cell.width * 0.86
        height: width
        visible: false

        Item {
            objectName: "HD_Badge_Icon"
            anchors.fill: parent
        }
        Badge {
            id: gemstone
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: false
        }
    }

    Item {
        id: caption
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: cell.width * 0.04
        }
        height: cell.width * 0.32

        Label {
            id: count
            objectName: "Count"
            anchors.fill: parent
            size: cell.textSize
            color: cell.textColor
        }
        Label {
            id: name
            objectName: "Name"
            anchors.fill: parent
            size: cell.textSize * 0.8
            color: cell.textColor
        }
    }
    Badge {
        id: progress
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: cell.progressOffset
        visible: text !== ""
    }
}
