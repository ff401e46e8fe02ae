import QtQuick
import Zeil
import kit

// A bundle or a gift offer: title, picture, its props, the price and, for an offer, the time left.
ShopRow {
    height: 310

    Slab {
        objectName: "Panel"
        anchors.fill: parent
        radius: Style.radius
        color: "transparent"

        Icon { objectName: "GiftIcon"; x: Style.gap; y: Style.gap + 10; size: 150; emoji: "🎁" }
        Label {
            objectName: "GiftTitle"
            x: 200; y: Style.gap
            width: parent.width - 200 - Style.gap
            size: Style.largeText
            color: Style.plum
            horizontalAlignment: Text.AlignLeft
        }
        Badge { objectName: "Battle"; x: parent.width - width - Style.gap; y: -18; text: "Pass"; color: Style.amber; visible: false }
        Row {
            objectName: "Root"
            x: 200; y: 108
            spacing: 22
            Row {
                objectName: "Prop0"
                spacing: 6
                Icon { anchors.verticalCenter: parent.verticalCenter; size: 60; source: "UI/Prop/10010" }
                Item {
                    objectName: "Image"
                    width: count.width; height: 60
                    Label { id: count; objectName: "Count"; anchors.verticalCenter: parent.verticalCenter; size: Style.text }
                    Badge { objectName: "ExtraCount"; anchors { left: count.right; bottom: count.top } color: Style.amber; visible: false }
                }
            }
            Row {
                objectName: "PropRoot"
                spacing: 22
                PropCount { objectName: "Prop1"; source: "UI/Prop/10003" }
                PropCount { objectName: "Prop2"; source: "UI/Prop/10011" }
                PropCount { objectName: "Prop3"; source: "UI/Prop/10002" }
            }
            Icon { objectName: "ADRoot"; anchors.verticalCenter: parent.verticalCenter; size: 60; source: "UI/Prop/10024"; visible: false }
        }
        Item {
            objectName: "Tip"
            x: Style.gap; y: parent.height - height - Style.gap
            width: 300; height: Style.touch
            Label { objectName: "Text"; anchors.centerIn: parent; size: Style.smallText; color: Style.red }
        }
        Label {
            objectName: "LimitText"
            x: 200; y: 190
            size: Style.smallText
            color: Style.softInk
            visible: text !== ""
        }
        PriceButton { objectName: "BuyButton"; x: parent.width - width - Style.gap; y: parent.height - height - Style.smallGap - 4 }
    }
}
