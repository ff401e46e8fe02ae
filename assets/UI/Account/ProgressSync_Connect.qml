import QtQuick
import Zeil
import kit
import common

Page {
    UISyncUserBaseConnectFB {
        closeButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 107011

            Paragraph {
                width: parent.width
                textId: 107012
                size: 44
            }

            Column {
                objectName: "Group"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap

                Button {
                    objectName: "Connect"
                    textId: 70116
                }
                Button {
                    objectName: "ConnectIos"
                    textId: 70117
                }
            }
        }
    }
}
