import QtQuick
import Zeil
import kit

// The introduction to endless mode.
Item {
    anchors.fill: parent

    UIEndlessLevelBegin {
        steps: [done, onwards, gift]
        nextButton: next
    }

    component Step: Item {
        default property alias art: stage.data
        property alias titleId: title.textId
        property alias textId: explanation.textId

        width: parent.width
        height: 640

        Item {
            id: stage
            width: parent.width
            height: 360
        }
        Label {
            id: title
            y: 370
            width: parent.width
            size: Style.titleText
            color: Style.plum
        }
        Paragraph {
            id: explanation
            y: 470
        }
    }
    component Prize: Item {
        property alias emoji: icon.emoji

        anchors.fill: parent

        Rays {
            anchors.centerIn: parent
            size: 400
            color: Style.amber
        }
        Icon {
            id: icon
            anchors.centerIn: parent
            size: 220
        }
    }

    Panel {
        Dialog {
            titleId: 103012
            closable: false

            Step {
                id: done
                titleId: 103013
                textId: 103014

                Prize {
                    emoji: "🏆"
                }
                Sparks {
                    anchors.centerIn: parent
                }
            }
            Step {
                id: onwards
                titleId: 103015
                textId: 103016

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Repeater {
                        model: ["E", "N", "D", "L", "O", "S"]

                        Item {
                            required property string modelData
                            required property int index

                            width: 120
                            height: 180

                            LetterTile {
                                y: parent.index % 2 * 60
                                text: parent.modelData
                                color: Style.amber
                            }
                        }
                    }
                }
            }
            Step {
                id: gift
                titleId: 103017
                textId: 103018

                Prize {
                    emoji: "🌌"
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap

                Repeater {
                    model: [done, onwards, gift]

                    Slab {
                        required property Item modelData

                        width: 24
                        height: 24
                        radius: Style.round
                        color: modelData && modelData.visible ? Style.plum : Style.stone
                    }
                }
            }
            Button {
                id: next
                objectName: "Next"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
            }
        }
    }
}
