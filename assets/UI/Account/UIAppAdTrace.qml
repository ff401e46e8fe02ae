import QtQuick
import Zeil
import kit
import common

Page {
    UIAppAdTrace {
        button: allow
        content: tips
    }

    Panel {
        Dialog {
            closable: false
            titleId: 70312

            Paragraph {
                id: tips
                objectName: "Text"
                width: parent.width
                size: 40
            }
            Button {
                id: allow
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 70314
            }
        }
    }
}
