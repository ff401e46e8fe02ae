import QtQuick
import Zeil
import kit
import common

// A gift for the player, handed over when the box is closed.
Page {
    UICommonGiftBox {
        closeBtn: take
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
            titleId: 109604
            closable: false

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 240
                emoji: "🎁"
            }
            Button {
                id: take
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                textId: 109605
            }
        }
    }
}
