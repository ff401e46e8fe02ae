import QtQuick
import Zeil
import kit

// A coin product: the coins, maybe a bonus of the pass, and the price, struck through when there is a discount.
ShopRow {
    height: 180

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Slab {
            objectName: "ItemUpBG"
            anchors.fill: parent
            radius: Style.radius
            color: Style.gold
            visible: false
        }
        Slab {
            objectName: "ItemBG"
            anchors.fill: parent
            radius: Style.radius
            color: Style.cream
            visible: false
        }
        Slab {
            objectName: "ItemBGDeep"
            anchors.fill: parent
            radius: Style.radius
            color: Style.sand
            visible: false
        }
        Slab {
            objectName: "ItemDownBG"
            anchors.fill: parent
            radius: Style.radius
            color: Style.gold
            visible: false
        }

        Row {
            objectName: "Gold"
            x: Style.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.smallGap
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                size: 100
                source: "UI/Prop/10010"
            }
            Label {
                objectName: "Count"
                anchors.verticalCenter: parent.verticalCenter
                size: Style.titleText
            }
            BonusBadge {
                objectName: "ExtraCount"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        PriceButton {
            objectName: "OriginalBuyButton"
            x: parent.width - width - Style.gap
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            objectName: "DiscountBuyButton"
            x: parent.width - width - Style.gap
            width: 260
            height: parent.height
            visible: false
            Button {
                objectName: "BuyButton"
                y: parent.height - height - Style.smallGap
                width: 260
                height: Style.touch
                label.objectName: "Price"
            }
            Item {
                objectName: "OriginalPriceRoot"
                width: parent.width
                height: 44
                Label {
                    objectName: "OriginalPrice"
                    anchors.centerIn: parent
                    size: Style.smallText
                    color: Style.red
                }
            }
        }
    }
}
