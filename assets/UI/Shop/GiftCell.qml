import QtQuick
import Zeil
import kit

// A bundle or a gift offer: title, picture, its props, the price and, for an offer, the time left. An offer's time
// left gets a line of its own, and its bonus shares the last line with the price, so that none covers another.
ShopRow {
    height: tip.visible || limit.visible ? 400 : 310

    Slab {
        objectName: "Panel"
        anchors.fill: parent
        radius: Style.radius
        color: "transparent"

        Picture {
            objectName: "GiftBg"
            anchors.fill: parent
            sizing: Picture.Crop
            radius: Style.radius
            visible: source !== ""
        }
        Icon {
            objectName: "GiftIcon"
            x: Style.gap
            y: Style.gap + 10
            size: 150
            emoji: "🎁"
        }
        Label {
            objectName: "GiftTitle"
            x: 200
            y: Style.gap
            width: parent.width - 200 - Style.gap
            size: Style.largeText
            color: Style.plum
            horizontalAlignment: Text.AlignLeft
        }
        Badge {
            objectName: "Battle"
            x: parent.width - width - Style.gap
            y: -18
            text: "Pass"
            color: Style.amber
            visible: false
        }
        Row {
            objectName: "Root"
            x: 200
            y: 108
            spacing: 22
            Row {
                objectName: "Prop0"
                spacing: 6
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 60
                    source: "UI/Prop/10010"
                }
                Item {
                    objectName: "Image"
                    width: count.width
                    height: 60
                    Label {
                        id: count
                        objectName: "Count"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Style.text
                    }
                    BonusBadge {
                        objectName: "ExtraCount"
                        anchors {
                            left: count.right
                            bottom: count.top
                        }
                    }
                }
            }
            Row {
                objectName: "PropRoot"
                spacing: 22
                PropCount {
                    objectName: "Prop1"
                    source: "UI/Prop/10003"
                }
                PropCount {
                    objectName: "Prop2"
                    source: "UI/Prop/10011"
                }
                PropCount {
                    objectName: "Prop3"
                    source: "UI/Prop/10002"
                }
            }
            Icon {
                objectName: "ADRoot"
                anchors.verticalCenter: parent.verticalCenter
                size: 60
                source: "UI/Prop/10024"
                visible: false
            }
        }
        Label {
            id: limit
            objectName: "LimitText"
            x: 200
            y: 184
            width: parent.width - x - Style.gap
            size: Style.smallText
            color: Style.softInk
            horizontalAlignment: Text.AlignLeft
            visible: text !== ""
        }
        Item {
            id: tip
            objectName: "Tip"
            x: 200
            y: buy.y
            width: buy.x - x - Style.gap
            height: Style.touch
            Label {
                objectName: "Text"
                anchors {
                    left: parent.left
                    right: parent.right
                    verticalCenter: parent.verticalCenter
                }
                size: Style.smallText
                color: Style.red
                horizontalAlignment: Text.AlignLeft
            }
        }
        PriceButton {
            id: buy
            objectName: "BuyButton"
            x: parent.width - width - Style.gap
            y: parent.height - height - Style.smallGap - 4
        }
    }
}
