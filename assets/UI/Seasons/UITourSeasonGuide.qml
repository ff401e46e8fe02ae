import QtQuick
import Zeil
import kit
import common

// The season guide that the profile shows when seasons unlock and when a new season has begun.
Page {
    UITourSeasonGuide {
        closeButton: go
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106205
            closable: false

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                Picture {
                    width: 200
                    height: 170
                    source: "UI/Seasons/CommonCrown/Crown/Crown1"
                }
                Picture {
                    width: 200
                    height: 170
                    source: "UI/Seasons/CommonCrown/Crown/Crown4"
                }
                Picture {
                    width: 200
                    height: 170
                    source: "UI/Seasons/CommonCrown/Crown/Crown7"
                }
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
                id: go
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 106214
            }
        }
    }
}
