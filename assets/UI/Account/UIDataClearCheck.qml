import QtQuick
import Zeil
import kit
import common

Page {
    UIDataClearCheck {
        btnSure: sure
        btnCancel: cancel
        titleText: dialog.titleLabel
        descriptionText: content
        loading: busy
    }

    Panel {
        Dialog {
            id: dialog
            closable: false

            Paragraph {
                id: content
                objectName: "Content"
                width: parent.width
                size: 44
            }

            Label {
                id: busy
                objectName: "Loading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "⏳"
                size: 96
                RotationAnimation on rotation  {
                    from: 0
                    to: 360
                    duration: 1600
                    loops: Animation.Infinite
                    running: busy.visible
                }
            }

            Column {
                objectName: "Buttons"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap

                Button {
                    id: sure
                    objectName: "ButtonSure"
                    color: Style.red
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                TextButton {
                    id: cancel
                    objectName: "ButtonCancel"
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }
        }
    }
}
