import QtQuick
import Zeil
import kit
import common

Page {
    UITourBegin {
        closeButton: dialog.closeButton
        playButton: play
        levelButton: play
        timeText: countDown
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106010

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "🏆"
                size: 170
            }
            Paragraph {
                width: parent.width
                textId: 106103
            }
            CountdownLabel {
                id: countDown
                objectName: "TimeText"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Button {
                id: play
                objectName: "PlayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 600
                UILevelText {
                    levelText: play.label
                }
                UILevelButton {
                    levelText: play
                }
            }
        }
    }
}
