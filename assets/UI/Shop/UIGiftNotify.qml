import QtQuick
import Zeil
import kit
import common

// A gift offer as it arrives: what it holds, its price and the time it runs.
Page {
    UIGiftNotify {
        closeButton: dialog.closeButton
        titleText: title
        text_title: headline
        text_des: description
        buyBtn: buy
        priceText: buy.label
        limitText: limit
        giftImage: icon
        giftBg: background
        originRoot: origin
        originText: originLabel
        propRoot: props
        prop0: coins
        adRoot: noAds
    }

    Panel {
        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.y - size / 2 + 200
            size: 900
            opacity: 0.5
        }

        Dialog {
            id: dialog
            titleId: 113141

            Item {
                width: parent.width
                height: 240
                Picture {
                    id: background
                    objectName: "ImageBg"
                    anchors.fill: parent
                    sizing: Picture.Crop
                    radius: Style.radius
                    visible: source !== ""
                }
                Icon {
                    id: icon
                    objectName: "GiftIcon"
                    anchors.centerIn: parent
                    size: 220
                    emoji: "🎁"
                }
                Badge {
                    id: origin
                    objectName: "Tip"
                    anchors {
                        right: parent.right
                        top: parent.top
                    }
                    color: Style.red
                    Label {
                        id: originLabel
                        objectName: "Text1"
                        visible: false
                    }
                    text: originLabel.text
                    size: Style.text
                }
            }
            Label {
                id: title
                objectName: "Title"
                width: parent.width
                size: Style.largeText
                color: Style.plum
            }
            Label {
                id: headline
                objectName: "TextTitle"
                width: parent.width
                size: Style.largeText
                color: Style.plum
            }
            Paragraph {
                id: description
                objectName: "TextDes"
                size: Style.text
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                objectName: "Root"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                PropCount {
                    id: coins
                    objectName: "Prop0"
                    source: "UI/Prop/10010"
                }
                Row {
                    id: props
                    objectName: "PropRoot"
                    spacing: Style.gap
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
                    id: noAds
                    objectName: "ADRoot"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 70
                    source: "UI/Prop/10024"
                    visible: false
                }
            }
            Label {
                id: limit
                objectName: "LimitText"
                width: parent.width
                size: Style.smallText
                color: Style.softInk
            }
            Button {
                id: buy
                objectName: "BuyButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
            }
        }
    }
}
