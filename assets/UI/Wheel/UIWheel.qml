import QtQuick
import Zeil
import kit
import common

// The lucky wheel: eight prizes, a spin a day for free, more for levels played or for coins, and the boxes of the
// track below that every spin brings closer.
Page {
    UIWheel {
        tipsText: tips
        wheel: disc
        wheelItems: [s0, s1, s2, s3, s4, s5, s6, s7]
        remainTimeCountdown: countdown
        chipProgress: chips
        rewardsProgress: track
        freeButton: free
        coinButton: coins
        freeButtonHighlight: freeGlow
        freeButtonText: free.label
        levelButton: freeLevel
        levelAheadText: ahead
        coinButtonHighlight: coinGlow
        coinCostText: cost.label
        spinEffect: effect
        frameShopButton: frameShop
    }

    Panel {
        full: true

        Slab {
            anchors.fill: parent
            color: Style.glass
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar + 10
            textId: 109402
            size: Style.titleText
        }
        CountdownLabel {
            id: countdown
            objectName: "Countdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar + 100
        }

        Item {
            id: chips
            objectName: "Chips"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar + 170
            width: 600
            height: 110
            visible: false

            UIWheelChipProgress {
                slider: chipBar
                headFrameRoot: frameRoot
                headFrameIcon: frameIcon
                headIconRoot: iconRoot
                headIcon: iconPicture
                completeRoot: chipDone
                animator: chips
                flyObject: chipFlight
            }
            Animator {
                Clip {
                    trigger: "Play"
                    length: 0.4
                    Track {
                        target: itemPicture
                        property: "scale"
                        values: [1, 1.2, 1]
                    }
                }
            }
            Item {
                id: itemPicture
                width: 110
                height: 110
                Item {
                    id: frameRoot
                    anchors.fill: parent
                    Picture {
                        id: frameIcon
                        anchors.fill: parent
                    }
                }
                Item {
                    id: iconRoot
                    anchors.fill: parent
                    Picture {
                        id: iconPicture
                        anchors.fill: parent
                    }
                }
            }
            CountingBar {
                id: chipBar
                x: 130
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 130
                height: 48
            }
            Icon {
                id: chipDone
                anchors.right: parent.right
                size: 64
                glyph: "check"
                color: Style.green
                visible: false
            }

            Prototype {
                id: chipFlight
                Item {
                    x: 55
                    y: 55
                    UIFlyObject {
                        obj: flyingItem
                        target: flightEnd
                        flyTime: 2.0
                    }
                    Picture {
                        id: flyingItem
                        x: -55
                        y: -55
                        width: 110
                        height: 110
                    }
                }
            }
            // Where the home page shows the avatar, when no avatar is to be found.
            Item {
                id: flightEnd
                x: 55
                y: 1900
            }
        }

        RoundButton {
            id: frameShop
            objectName: "FrameShop"
            x: parent.width - width - 70
            y: Style.topBar + 120
            size: 130
            icon: "UI/Prop/10015"
            textId: 116060
        }

        Item {
            id: stage
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar + 280
            width: 860
            height: 860

            Rays {
                id: effect
                anchors.centerIn: parent
                size: 1100
                color: Style.gold
                opacity: 0.5
                visible: false
            }
            Slab {
                anchors.fill: parent
                radius: Style.round
                color: Style.amber
                sheen: 0.3
            }
            Item {
                id: disc
                objectName: "Wheel"
                anchors.fill: parent
                anchors.margins: 24

                Slab {
                    anchors.fill: parent
                    radius: Style.round
                    color: Style.cream
                }
                Repeater {
                    model: 8

                    Slab {
                        required property int index

                        x: disc.width / 2 - width / 2
                        y: 0
                        width: 6
                        height: disc.height / 2
                        color: Style.sand
                        transform: Rotation {
                            origin.x: 3
                            origin.y: disc.height / 2
                            angle: index * 45
                        }
                    }
                }
                WheelSlot {
                    id: s0
                    objectName: "Slot0"
                    slotIndex: 0
                }
                WheelSlot {
                    id: s1
                    objectName: "Slot1"
                    slotIndex: 1
                }
                WheelSlot {
                    id: s2
                    objectName: "Slot2"
                    slotIndex: 2
                }
                WheelSlot {
                    id: s3
                    objectName: "Slot3"
                    slotIndex: 3
                }
                WheelSlot {
                    id: s4
                    objectName: "Slot4"
                    slotIndex: 4
                }
                WheelSlot {
                    id: s5
                    objectName: "Slot5"
                    slotIndex: 5
                }
                WheelSlot {
                    id: s6
                    objectName: "Slot6"
                    slotIndex: 6
                }
                WheelSlot {
                    id: s7
                    objectName: "Slot7"
                    slotIndex: 7
                }
            }
            Slab {
                anchors.centerIn: parent
                width: 150
                height: 150
                radius: Style.round
                color: Style.plum
                sheen: 0.3
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -40
                size: 110
                glyph: "down"
                color: Style.red
            }
        }

        ProgressRewards {
            id: track
            objectName: "Track"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.y + stage.height + 10
        }
        Paragraph {
            id: tips
            objectName: "Tips"
            anchors.horizontalCenter: parent.horizontalCenter
            y: track.y + track.height
            width: 900
            size: Style.smallText
            color: Style.white
        }

        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            y: tips.y + 100
            spacing: Style.gap

            Item {
                width: 440
                height: 200

                Rays {
                    id: freeGlow
                    anchors.centerIn: parent
                    size: 420
                    color: Style.gold
                    opacity: 0.4
                }
                Button {
                    id: free
                    objectName: "Free"
                    width: 440
                    height: 150
                    textId: 109403
                    UILevelText {
                        levelText: free.label
                    }
                    UILevelButton {
                        id: freeLevel
                        levelText: free
                    }
                }
            }
            Item {
                width: 440
                height: 200

                Rays {
                    id: coinGlow
                    anchors.centerIn: parent
                    size: 420
                    color: Style.gold
                    opacity: 0.4
                }
                Button {
                    id: coins
                    objectName: "Coins"
                    width: 440
                    height: 150
                    color: Style.amber
                    textId: 109403
                    icon: "UI/Prop/10010"
                    Badge {
                        id: cost
                        objectName: "Cost"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.top
                    }
                }
            }
        }

        // Where the avatar stands on the home page, first in its lower row.

        // Under both buttons, so that the longest line keeps the smallest text size.
        Label {
            id: ahead
            objectName: "Ahead"
            anchors.horizontalCenter: parent.horizontalCenter
            y: buttons.y + 160
            width: 900
            height: 50
            size: Style.smallText
            color: Style.white
        }
    }
}
