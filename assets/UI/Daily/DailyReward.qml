import QtQuick
import Zeil
import kit
import common

// Today's gift: three closed boxes, and whichever the player opens holds it. Below them the login medal and the days
// logged in towards its next copy.
Page {
    UIDailyReward {
        giftBtns: [box0, box1, box2]
        gifts: boxes
        closeButton: dialog.closeButton
    }

    component Box: Pressable {
        id: box

        property alias lid: lid

        width: 250
        height: 270

        Rays {
            anchors.centerIn: parent
            size: 300
            color: Style.gold
            opacity: 0.35
        }
        Icon {
            id: lid
            anchors.centerIn: parent
            size: 210
            emoji: "🎁"
        }
    }

    Panel {
        objectName: "Panel"

        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.y - size / 2
            size: 900
            opacity: 0.5
        }

        Dialog {
            id: dialog
            titleId: 109010

            Paragraph {
                textId: 109011
                size: 48
            }

            Row {
                id: boxes
                objectName: "Gifts"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap

                Box {
                    id: box0
                    objectName: "Gift0"
                }
                Box {
                    id: box1
                    objectName: "Gift1"
                }
                Box {
                    id: box2
                    objectName: "Gift2"
                }

                Animator {
                    Clip {
                        trigger: "Idle"
                        length: 1.2
                        Track {
                            target: box0.lid
                            property: "rotation"
                            values: [0, -6, 6, -3, 0]
                        }
                        Track {
                            target: box1.lid
                            property: "rotation"
                            values: [0, 6, -6, 3, 0]
                        }
                        Track {
                            target: box2.lid
                            property: "rotation"
                            values: [0, -6, 6, -3, 0]
                        }
                    }
                    Clip {
                        trigger: "Gift0"
                        length: 0.5
                        Track {
                            target: box0.lid
                            property: "scale"
                            values: [1, 1.3, 0]
                        }
                    }
                    Clip {
                        trigger: "Gift1"
                        length: 0.5
                        Track {
                            target: box1.lid
                            property: "scale"
                            values: [1, 1.3, 0]
                        }
                    }
                    Clip {
                        trigger: "Gift2"
                        length: 0.5
                        Track {
                            target: box2.lid
                            property: "scale"
                            values: [1, 1.3, 0]
                        }
                    }
                }
            }
            Paragraph {
                textId: 109012
                size: Style.smallText
                color: Style.softInk
            }

            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                height: 200
                radius: Style.radius
                color: Style.sand

                Item {
                    id: medalHolder
                    objectName: "Medal"
                    x: Style.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    height: 160
                }
                Column {
                    x: medalHolder.x + medalHolder.width + Style.gap
                    width: parent.width - x - Style.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Style.smallGap

                    Label {
                        textId: 109013
                        width: parent.width
                        size: Style.text
                        color: Style.plum
                        horizontalAlignment: Text.AlignLeft
                    }
                    CountingBar {
                        objectName: "Slider"
                        width: parent.width

                        Label {
                            objectName: "Text"
                            y: parent.height + Style.smallGap
                            textId: 109014
                            width: parent.width
                            size: Style.smallText
                            color: Style.softInk
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    Item {
                        width: 1
                        height: 44
                    }
                }
            }
        }
        // The medal flies up and out of the page, to the player's collection.
        Item {
            objectName: "FlyTarget"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 160
            height: 160
        }
    }
}
