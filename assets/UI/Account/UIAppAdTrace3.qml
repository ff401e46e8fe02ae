import QtQuick
import Zeil
import kit
import common

Page {
    UIAppAdTrace3 {
        agreeButton: agree
        closeButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 70315

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 180
                emoji: "🎁"
            }
            Paragraph {
                width: parent.width
                textId: 70316
                size: 40
            }
            Button {
                id: agree
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 70317
            }
        }
    }
}
