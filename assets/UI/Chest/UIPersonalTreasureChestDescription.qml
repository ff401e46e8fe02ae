import QtQuick
import Zeil
import kit
import common

// A new treasure chest: what it asks for, what it holds, and a button that plays on.
Page {
    UIPersonalTreasureChestDescription {
        startBtb: start
        descriptionText: text
        chest: chest
        remainTimeCountDown: countdown
        timeGo: countdown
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
            titleId: 109303

            Paragraph {
                id: text
                objectName: "Text"
                size: 48
            }
            PersonalChest {
                id: chest
                objectName: "Chest"
                anchors.horizontalCenter: parent.horizontalCenter
                inDescription: true
            }
            CountdownLabel {
                id: countdown
                objectName: "Countdown"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Button {
                id: start
                objectName: "Start"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                textId: 109304
            }
        }
    }
}
