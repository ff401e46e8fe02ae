import QtQuick
import Zeil
import kit
import common

// After the wheel: the pieces of the avatar item still missing, for coins.
Page {
    UIWheelBuy {
        priceText: buy.label
        countText: count
        buyButton: buy
        cancelButton: cancel
        crossButton: dialog.closeButton
        headFrameRoot: frameRoot
        headFrameIcon: frameIcon
        headIconRoot: iconRoot
        headIcon: iconPicture
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 109404

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                Item {
                    id: frameRoot
                    anchors.fill: parent
                    Picture {
                        id: frameIcon
                        objectName: "Frame"
                        anchors.fill: parent
                    }
                }
                Item {
                    id: iconRoot
                    anchors.fill: parent
                    visible: false
                    Picture {
                        id: iconPicture
                        objectName: "HeadIcon"
                        anchors.fill: parent
                    }
                }
            }
            Paragraph {
                textId: 109405
                size: 46
            }
            Label {
                id: count
                objectName: "Count"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 80
                size: Style.largeText
                color: Style.plum
            }
            Button {
                id: buy
                objectName: "Buy"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                icon: "UI/Prop/10010"
            }
            TextButton {
                id: cancel
                objectName: "Cancel"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 109407
            }
        }
    }
}
