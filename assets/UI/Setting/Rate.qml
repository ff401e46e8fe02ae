pragma ComponentBehavior: Bound
import QtQuick
import Zeil
import kit
import common

// The rating prompt: five stars, all lit at first, and a button that sends a happy player to the store.
Page {
    UIRate {
        starsLight: [star0.lit, star1.lit, star2.lit, star3.lit, star4.lit]
        starButtons: [star0, star1, star2, star3, star4]
        rateButton: rate
        closeButton: dialog.closeButton
    }

    component Star: Pressable {
        id: star
        property alias lit: litStar

        width: 150
        height: 150

        Icon {
            anchors.centerIn: parent
            size: 120
            emoji: "⭐"
            opacity: 0.25
        }
        Icon {
            id: litStar
            anchors.centerIn: parent
            size: 120
            emoji: "⭐"
            visible: false

            Animator {
                Clip {
                    name: "Show"
                    when: "Show"
                    length: 0.3
                    Track {
                        property: "scale"
                        values: [0.3, 1.25, 1]
                        easing: Easing.OutBack
                    }
                }
                Clip {
                    name: "Hide"
                    when: "!Show"
                    length: 0.2
                    Track {
                        property: "scale"
                        to: 0
                    }
                }
            }
        }
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106030

            Paragraph {
                textId: 106031
                size: 46
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Star {
                    id: star0
                    objectName: "Star0"
                }
                Star {
                    id: star1
                    objectName: "Star1"
                }
                Star {
                    id: star2
                    objectName: "Star2"
                }
                Star {
                    id: star3
                    objectName: "Star3"
                }
                Star {
                    id: star4
                    objectName: "Star4"
                }
            }
            Button {
                id: rate
                objectName: "RateButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 106032
            }
        }
    }
}
