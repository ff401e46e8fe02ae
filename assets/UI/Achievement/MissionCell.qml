import QtQuick
import Zeil
import kit
import common

// One mission's row: its medal and time on the left; title, description and up to three stage bars on the right.
Card {
    id: cell

    width: 940
    height: 480

    Animator {
        Clip {
            trigger: "FadeOut"
            length: 0.4
            Track {
                property: "opacity"
                values: [1, 0]
            }
        }
        Clip {
            trigger: "FadeIn"
            length: 0.4
            Track {
                property: "opacity"
                values: [0, 1]
            }
        }
    }

    Item {
        objectName: "Title"
        x: 300
        y: 24
        width: cell.width - x - Style.margin
        height: 70
        Label {
            objectName: "TextTaskName"
            width: parent.width
            size: Style.titleText - 10
            color: Style.plum
            elide: Text.ElideRight
        }
    }

    Item {
        id: medalRoot
        objectName: "MedalRoot"
        anchors.fill: parent

        Item {
            id: medal
            objectName: "Medal"
            x: 40
            y: 50
            width: 220
            height: 220
            Animator {
                Clip {
                    trigger: "On"
                    length: 0.5
                    Track {
                        property: "scale"
                        values: [1, 1.25, 1]
                    }
                }
            }

            Item {
                objectName: "HD_Badge_Icon"
                anchors.centerIn: parent
                width: 0
                height: 0
            }
            Item {
                objectName: "TimeRoot"
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    top: parent.bottom
                    topMargin: 10
                }
                width: 240
                height: 56
                Plate {
                    anchors.fill: parent
                    radius: Style.round
                    color: Style.plum
                }
                Label {
                    objectName: "Time"
                    anchors.centerIn: parent
                    size: Style.smallText
                    color: Style.white
                }
            }
        }
        Paragraph {
            objectName: "TextTaskDesc"
            x: 300
            y: 100
            width: cell.width - x - Style.margin
            size: Style.smallText + 4
            color: Style.ink
        }
        Label {
            objectName: "TextMedalName"
            x: 40
            y: cell.height - 70
            width: 220
            horizontalAlignment: Text.AlignHCenter
            size: Style.smallText
            color: Style.softInk
            elide: Text.ElideRight
        }

        // The bubble of a stage's rewards, made under the gift that was tapped.
        Prototype {
            objectName: "RewardTips"
            Plate {
                z: 10
                x: -width / 2
                y: -height - 20
                width: Math.max(300, rewards.width + 2 * Style.gap)
                height: 200
                color: Style.cream
                Row {
                    id: rewards
                    objectName: "Rewards"
                    anchors.centerIn: parent
                    spacing: Style.gap
                    Prototype {
                        objectName: "Reward"
                        Item {
                            width: 120
                            height: 150
                            Item {
                                objectName: "RewardIcon"
                                width: 120
                                height: 110
                                Item {
                                    objectName: "PropIconRoot"
                                    anchors.fill: parent
                                }
                                Item {
                                    objectName: "BadgeLevel"
                                    anchors.fill: parent
                                    visible: false
                                    Icon {
                                        anchors.centerIn: parent
                                        size: 100
                                        emoji: "🏅"
                                    }
                                    Label {
                                        objectName: "Gemstonetext"
                                        anchors {
                                            right: parent.right
                                            bottom: parent.bottom
                                        }
                                        size: Style.smallText
                                        color: Style.plum
                                    }
                                }
                            }
                            Label {
                                objectName: "Count"
                                anchors {
                                    horizontalCenter: parent.horizontalCenter
                                    bottom: parent.bottom
                                }
                                size: Style.smallText
                                color: Style.ink
                            }
                        }
                    }
                }
                TouchArea {
                    objectName: "CloseButton"
                    anchors.fill: parent
                }
            }
        }
    }

    Item {
        objectName: "StageGroup"
        x: 300
        y: 186
        width: cell.width - x - Style.margin
        height: 3 * 76

        StageRow {
            stage: 0
        }
        StageRow {
            stage: 1
        }
        StageRow {
            stage: 2
        }
    }

    Item {
        objectName: "Finish"
        visible: false
        TouchArea {
            objectName: "Button"
        }
    }
    Badge {
        objectName: "New"
        x: cell.width - width - 10
        y: 8
        textId: 108413
        visible: false
    }
}
