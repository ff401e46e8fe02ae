import QtQuick
import Zeil
import kit
import common

Page {
    UITextTips {
        title: dialog.titleLabel
        content: content
        closeButton: action
    }

    Panel {
        Dialog {
            id: dialog
            closable: false

            ScrollView {
                width: parent.width
                height: Math.min(content.height, 1100)
                scrollable: content.height > height

                Paragraph {
                    id: content
                    objectName: "Text"

                    HrefText {
                    }
                }
            }
            Button {
                id: action
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
