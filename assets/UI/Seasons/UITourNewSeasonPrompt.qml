import QtQuick
import Zeil
import kit
import common

// A new season has begun.
Page {
    UITourNewSeasonPrompt {
        button: go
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
            titleId: 106212
            closable: false

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                height: 238
                source: "UI/Seasons/CommonCrown/Crown/Crown3"
            }
            Paragraph {
                width: parent.width
                textId: 106213
            }
            Button {
                id: go
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 106214
            }
        }
    }
}
