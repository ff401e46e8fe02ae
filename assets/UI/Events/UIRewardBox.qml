import QtQuick
import Zeil
import kit
import common

// Welcome back: a box with a gift for the time away.
Page {
    UIRewardBox {
        box: chest
        openButton: open
        closeButton: dialog.closeButton
    }

    Panel {
        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.y - size / 2
            size: 900
            opacity: 0.5
        }

        Dialog {
            id: dialog
            titleId: 109601

            Paragraph {
                textId: 109602
                size: 46
            }
            Pressable {
                id: open
                objectName: "Box"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                height: 320

                Item {
                    id: chest
                    anchors.fill: parent

                    Rays {
                        id: glow
                        anchors.centerIn: parent
                        size: 420
                        color: Style.gold
                        opacity: 0
                    }
                    Icon {
                        id: lid
                        anchors.centerIn: parent
                        size: 260
                        emoji: "🎁"
                    }
                    Animator {
                        Clip {
                            name: "Idle"
                            when: "!Open"
                            loop: true
                            length: 1.4
                            Track {
                                target: lid
                                property: "rotation"
                                values: [0, -6, 6, -3, 0]
                            }
                        }
                        Clip {
                            name: "DailyRewardBOXGift"
                            when: "Open"
                            length: 1.0
                            Track {
                                target: lid
                                property: "scale"
                                values: [1, 1.25, 0.2]
                            }
                            Track {
                                target: glow
                                property: "opacity"
                                values: [0, 1, 0.6]
                            }
                        }
                    }
                }
            }
            Paragraph {
                textId: 109603
                size: Style.smallText
                color: Style.softInk
            }
        }
    }
}
