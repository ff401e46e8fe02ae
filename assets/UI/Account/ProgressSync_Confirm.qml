import QtQuick
import Zeil
import kit
import common

Page {
    UISyncUserBaseConfirm {
    }

    Panel {
        Dialog {
            closable: false
            titleId: 70084

            Grid {
                objectName: "TextInfo"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: Style.gap
                rowSpacing: 4

                Repeater {
                    model: [["Level", 70090], ["Daily", 70091], ["Coin", 70092], ["Themes", 70093], ["BadgeNumber", 107010], ["TotalLogins", 107015]]
                    Row {
                        required property var modelData
                        objectName: modelData[0]
                        spacing: Style.smallGap

                        Label {
                            size: 36
                            textId: modelData[1]
                            opacity: 0.7
                        }
                        Label {
                            objectName: "Text"
                            size: 40
                        }
                    }
                }
            }

            // The question, and below it what the answer costs.
            Column {
                objectName: "TipText"
                property alias text: question.text
                width: parent.width
                spacing: Style.smallGap
                Paragraph {
                    id: question
                    width: parent.width
                    size: 44
                }
                Paragraph {
                    objectName: "Text"
                    width: parent.width
                    size: 36
                }
            }

            Button {
                objectName: "ButtonLeft"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 107013
            }
            TextButton {
                objectName: "ButtonRight"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 107014
            }
        }
    }
}
