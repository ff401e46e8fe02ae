import QtQuick
import Zeil
import kit
import common

Page {
    UIWindowTips {
        title: dialog.titleLabel
        contentTips: content
        iconImage: icon
        claimButton: action
        closeButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Tips_bg"
            closable: false

            Icon {
                id: icon
                objectName: "Icon"
                anchors.horizontalCenter: parent.horizontalCenter
                size: 220
                visible: source !== ""
            }
            Paragraph {
                id: content
                objectName: "Text"
                size: 48
            }
            Button {
                id: action
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
