import QtQuick
import Zeil
import kit
import common

// Left: settings or back, then the map or the info. Right: the coins, with the gift beside them.
// A level's tournament score or its mission sits in the gap after the back button.
Item {
    objectName: "MainUI"
    anchors.fill: parent

    UiMain {
        settingButton: setting
        backButton: back
        mapButton: map
        infoButton: info
        shopGroup: gold
        shopButton: shop
        shopEffect: glint
        goldText: gold.label
        goldIcon: gold.icon
        giftTip: gift
        windZone: pull
        cupGroup: cup
        cupText: cup.label
        cupGoldIcon: cup.icon
        medalGroup: medal
        medalRoot: medalEntry
        toast: toasts
    }

    Item {
        objectName: "Top"
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 36
        }
        height: Style.touch

        GlyphButton {
            id: setting
            objectName: "Setting"
            glyph: "menu"
            opacity: 0
        }
        GlyphButton {
            id: back
            objectName: "Back"
            glyph: "back"
            opacity: 0
        }
        GlyphButton {
            id: map
            objectName: "Map"
            x: 136
            opacity: 0

            Icon {
                anchors.centerIn: parent
                size: 70
                emoji: "🗺️"
            }
        }
        GlyphButton {
            id: info
            objectName: "Info"
            x: 136
            glyph: "info"
            opacity: 0
        }

        TopBarCounter {
            id: cup
            objectName: "Cup"
            x: 130
            width: 210
            icon.emoji: "🏆"
            icon.size: 72
            icon.x: 16
            opacity: 0
        }
        // In the row, clear of the level's answer board below it: a little smaller than the buttons, and low enough
        // for its countdown above it to stay on the screen.
        Item {
            id: medal
            objectName: "Medal"
            x: 146
            y: 24
            width: 100
            height: 100
            opacity: 0

            MissionEntry {
                id: medalEntry
                objectName: "Medal_Root"
                anchors.fill: parent
            }
        }

        TopBarCounter {
            id: gold
            objectName: "Gold"
            anchors.right: parent.right
            icon.source: "UI/Prop/10010"
            opacity: 0

            Icon {
                id: pull
                objectName: "Taril_windZone"
                anchors.centerIn: gold.icon
                z: -1
                size: 240
                glyph: "glow"
                color: Style.gold
                visible: false
            }
            Icon {
                id: glint
                objectName: "eff_Gold_liuguang"
                x: 56
                y: 8
                size: 44
                glyph: "sparkle"
                scale: 0

                Animator {
                    Clip {
                        autoplay: true
                        loop: true
                        onBeat: true  // with the theme's decorations, so that a still page draws only on the beat
                        length: 5
                        Track {
                            property: "scale"
                            values: [0, 0, 1, 0]
                            times: [0, 0.84, 0.92, 1]
                        }
                    }
                }
            }
            Pressable {
                id: shop
                objectName: "Button"
                anchors.fill: parent
            }
            Pressable {
                id: gift
                objectName: "GiftTipBtn"
                // In the row, tucked against the coins: below them it would stand on the level's answer board, and
                // the level's name needs the room beside it.
                anchors {
                    right: parent.left
                    rightMargin: -14
                    verticalCenter: parent.verticalCenter
                }
                width: 84
                visible: false

                Icon {
                    anchors.centerIn: parent
                    size: 68
                    emoji: "🎁"
                }
                Animator {
                    Clip {
                        trigger: "Idle"
                        length: 0.7
                        Track {
                            property: "rotation"
                            values: [0, -14, 12, -9, 6, 0]
                        }
                    }
                    Clip {
                        trigger: "Click"
                        length: 0.6
                        Track {
                            property: "scale"
                            values: [1, 0.85, 1.35, 1]
                        }
                    }
                }
            }
        }

        TopBarToasts {
            id: toasts
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar - 36
        }
    }
}
