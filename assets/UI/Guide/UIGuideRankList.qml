import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideRankList {
        closeButton: ok
    }

    Panel {
        Dialog {
            titleId: 114200
            closable: false

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 200
                emoji: "📊"
            }
            Paragraph {
                size: Style.text
                horizontalAlignment: Text.AlignHCenter
                textId: 114201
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
