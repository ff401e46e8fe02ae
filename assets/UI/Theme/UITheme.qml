import QtQuick
import Zeil
import kit
import common

// The theme page: a grid of tiles, owned themes with their picture, locked ones with the level that unlocks them.
Page {
    UIThemeChoose {
        scrollRect: view
        content: grid
        themeItemAsset: tile
        closeButton: dialog.closeButton
    }

    Prototype {
        id: tile

        Item {
            id: cell
            width: 250
            height: 330

            UIThemeItem {
                unlockRoot: owned
                themeIcon: picture
                nameUnlock: ownedName
                selected: mark
                lockRoot: locked
                nameLock: lockedName
                unlockLevel: lockedLevel
                comingSoonRoot: soon
                slider: bar
                button: owned
            }

            Pressable {
                id: owned
                objectName: "Owned"
                anchors.fill: parent

                Plate {
                    anchors.fill: parent
                    radius: 36
                    color: mark.visible ? Style.amber : Style.cream
                }
                Picture {
                    id: picture
                    objectName: "Icon"
                    x: 16
                    y: 16
                    width: 218
                    height: 218
                    sizing: Picture.Crop
                }
                Label {
                    id: ownedName
                    objectName: "Name"
                    y: 238
                    width: parent.width
                    height: 70
                    size: Style.smallText + 2
                }
                Slab {
                    id: mark
                    objectName: "Selected"
                    x: parent.width - 76
                    y: 4
                    width: 72
                    height: 72
                    radius: Style.round
                    color: Style.green
                    Icon {
                        anchors.centerIn: parent
                        size: 44
                        glyph: "check"
                        color: Style.white
                    }
                }
            }
            Item {
                id: locked
                objectName: "Locked"
                anchors.fill: parent

                Plate {
                    anchors.fill: parent
                    radius: 36
                    color: Style.stone
                }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    size: 110
                    emoji: "🔒"
                }
                Label {
                    id: lockedName
                    objectName: "Name"
                    y: 166
                    width: parent.width
                    size: Style.smallText + 2
                }
                Label {
                    id: lockedLevel
                    objectName: "Level"
                    y: 212
                    width: parent.width
                    size: Style.smallText
                    color: Style.softInk
                }
                CountingBar {
                    id: bar
                    objectName: "Progress"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 264
                    width: 210
                    height: 44
                }
            }
            Item {
                id: soon
                objectName: "ComingSoon"
                anchors.fill: parent

                Plate {
                    anchors.fill: parent
                    radius: 36
                    color: Style.sand
                }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 50
                    size: 110
                    emoji: "✨"
                }
                Paragraph {
                    y: 180
                    width: parent.width
                    textId: 106020
                    size: Style.smallText
                }
            }
        }
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106019

            ScrollView {
                id: view
                width: parent.width
                height: 1180
                clip: true

                Grid {
                    id: grid
                    objectName: "Content"
                    x: (view.width - width) / 2
                    columns: 3
                    spacing: 24
                }
            }
        }
    }
}
