import QtQuick
import Zeil
import kit
import common
import "../Shop"

// The shop video that pays coins, with the offers that run out soon.
Page {
    UIWatchAds {
        closeButton: dialog.closeButton
        vipIcon: vip
        watchAdRoot: watch
        watchAdRewardCount: coins
        watchAdDoubleRoot: passPart
        watchAdRewardDoubleCount: passCoins
        watchAdDoubleTimes: passTimes
        giftItemObj: row
        giftRoot: offers
        lockPanel: lock
        loadingObj: loading
        adBtn: adButton
    }

    Prototype {
        id: row
        objectName: "Limit"
        Plate {
            width: offers.width
            height: 200
            Item {
                objectName: "Group"
                anchors.fill: parent
                Label {
                    objectName: "Title"
                    x: Style.gap
                    y: Style.smallGap
                    size: Style.text
                    color: Style.plum
                }
                Row {
                    objectName: "PropRoot"
                    x: Style.gap
                    y: 80
                    spacing: 18
                    PropCount {
                        objectName: "Prop0"
                        source: "UI/Prop/10010"
                    }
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
                    objectName: "Ad"
                    x: parent.width - 330
                    y: 30
                    size: 60
                    source: "UI/Prop/10024"
                    visible: false
                }
                Button {
                    objectName: "BuyButton"
                    // High up, so that the time left fits under it on the plate.
                    x: parent.width - width - Style.gap
                    y: Style.smallGap
                    width: 240
                    height: Style.touch
                    label.objectName: "Price"
                    Label {
                        objectName: "Time"
                        anchors {
                            horizontalCenter: parent.horizontalCenter
                            top: parent.bottom
                        }
                        size: Style.smallText
                        color: Style.softInk
                    }
                }
            }
        }
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 113201

            Item {
                id: watch
                objectName: "WatchAD"
                width: parent.width
                height: 300
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 170
                    source: "UI/Prop/10010"
                }
                Label {
                    id: coins
                    objectName: "RewardCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 170
                    size: Style.titleText
                }
                Badge {
                    id: vip
                    x: parent.width / 2 + 80
                    y: 0
                    text: "Pass"
                    color: Style.amber
                    visible: false
                }
            }
            Column {
                id: passPart
                width: parent.width
                visible: false
                Label {
                    id: passCoins
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Style.largeText
                    color: Style.amber
                }
                Paragraph {
                    id: passTimes
                    textId: 113204
                    size: Style.smallText
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Button {
                id: adButton
                objectName: "AdButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 113202
                icon: "kit/art/video"
            }
            Column {
                id: offers
                objectName: "Offers"
                width: parent.width
                spacing: Style.smallGap
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textId: 113203
                    color: Style.plum
                }
            }
        }

        Item {
            id: lock
            objectName: "LockPanel"
            anchors.fill: parent
            visible: false
            Rectangle {
                anchors.fill: parent
                color: Style.glass
            }
            TouchArea {
                anchors.fill: parent
            }
        }
        Icon {
            id: loading
            objectName: "Image_Loading"
            anchors.centerIn: parent
            size: 160
            glyph: "ring"
            visible: false
        }
    }
}
