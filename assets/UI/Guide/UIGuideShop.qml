import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideShop {
        closeButton: ok
    }

    Panel {
        Dialog {
            titleId: 114140
            closable: false

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 220
                emoji: "🛍️"
            }
            Paragraph {
                size: Style.text
                horizontalAlignment: Text.AlignHCenter
                textId: 114141
            }
            Button {
                id: ok
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 114016
            }
        }
    }
}
