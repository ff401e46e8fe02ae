import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideTourCup {
        btn: ok
    }

    Panel {
        Dialog {
            titleId: 114160
            closable: false

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 220
                emoji: "🏆"
            }
            Paragraph {
                size: Style.text
                horizontalAlignment: Text.AlignHCenter
                textId: 114161
            }
            Button {
                id: ok
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 114162
            }
        }
    }
}
