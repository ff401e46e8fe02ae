import QtQuick
import Zeil
import kit
import common

// A prop the player cannot afford: free for a video, or more coins in the shop.
Page {
    UIAdFreeProp {
        closeButton: dialog.closeButton
        propDescriptionText: description
        priceText: price
        propIcon: icon
        freeButton: free
        buyButton: buy
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 113220

            Icon {
                id: icon
                anchors.horizontalCenter: parent.horizontalCenter
                size: 200
            }
            Paragraph {
                id: description
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                id: free
                objectName: "FreeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 113221
                icon: "kit/art/video"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap
                Button {
                    id: buy
                    objectName: "BuyButton"
                    textId: 113222
                    color: Style.amber
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 70
                    source: "UI/Prop/10010"
                }
                Label {
                    id: price
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
