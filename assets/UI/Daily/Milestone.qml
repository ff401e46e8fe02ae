import QtQuick
import Zeil
import kit
import common

// A reward on the month's bar, with the days it needs; the last one is the month's theme.
Item {
    id: milestone

    property int itemId: 10010

    width: 150
    height: 150

    UIDailyCalendarReward {
        rewardRoot: prop
        rewardIcon: icon
        rewardCount: count
        starCount: need
        starCountLight: needLit
        starLight: lit
        themeRoot: theme
        themeImage: themePicture
        themeCompleted: done
        themeButton: themeTouch
    }

    Item {
        id: prop
        anchors.fill: parent

        Slab {
            anchors.fill: parent
            radius: Style.radius
            color: Style.cream
            borderColor: Style.gold
            borderWidth: 4
        }
        Item {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 90
            height: 90
            PropIcon {
                itemId: milestone.itemId
            }
        }
        Badge {
            id: count
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            spacing: 4

            Item {
                width: 40
                height: 40

                Icon {
                    anchors.fill: parent
                    glyph: "star"
                    color: Style.stone
                }
                Icon {
                    id: lit
                    anchors.fill: parent
                    glyph: "star"
                    color: Style.amber
                    visible: false
                }
            }
            Item {
                width: 56
                height: 40

                Label {
                    id: need
                    anchors.fill: parent
                    size: Style.smallText
                    color: Style.softInk
                    visible: !lit.visible
                }
                Label {
                    id: needLit
                    anchors.fill: parent
                    size: Style.smallText
                    color: Style.plum
                    visible: lit.visible
                }
            }
        }
    }
    Item {
        id: theme
        anchors.fill: parent
        visible: false

        Picture {
            id: themePicture
            anchors.fill: parent
            radius: Style.radius
            sizing: Picture.Crop
        }
        Slab {
            anchors.fill: parent
            radius: Style.radius
            color: "transparent"
            borderColor: Style.gold
            borderWidth: 6
        }
        Icon {
            id: done
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -12
            size: 64
            glyph: "check"
            color: Style.green
            visible: false
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            size: 44
            emoji: "🏆"
        }
        Pressable {
            id: themeTouch
            objectName: "Theme"
            anchors.fill: parent
        }
    }
}
