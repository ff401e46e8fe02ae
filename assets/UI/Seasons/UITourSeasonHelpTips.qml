import QtQuick
import Zeil
import kit
import common

// How seasons work, shown the first time the season page opens.
Page {
    UITourSeasonHelpTips {
        closeButton: dialog.closeButton
        button: ok
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106207

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 204
                source: "UI/Seasons/CommonCrown/Crown/Crown3"
            }
            Paragraph {
                width: parent.width
                textId: 106208
            }
            Paragraph {
                width: parent.width
                textId: 106209
            }
            Paragraph {
                width: parent.width
                textId: 106210
            }
            Button {
                id: ok
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 106211
            }
        }
    }
}
