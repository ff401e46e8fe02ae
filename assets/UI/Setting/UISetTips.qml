import QtQuick
import Zeil
import kit
import common

// Help: two ways on, to how-to-play and the questions, or to the support mail and the game's page.
Page {
    UISetTips {
        btnTop: top
        btnBottom: bottom
        titleText: dialog.titleLabel
        closeButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"

            Button {
                id: top
                objectName: "ButtonTop"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
            }
            Button {
                id: bottom
                objectName: "ButtonBottom"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                color: Style.amber
            }
        }
    }
}
