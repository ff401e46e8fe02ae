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
        offersButton: offersButton
        surveysButton: surveysButton
        lockPanel: lock
        loadingObj: loading
        adBtn: adButton
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 113201

            Column {
                id: watch
                objectName: "WatchAD"
                width: parent.width
                spacing: Style.gap

                Item {
                    width: parent.width
                    height: 250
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
            }

            // The offers that run out soon stand here, in their order, before their template.
            Prototype {
                id: row
                objectName: "Limit"
                Plate {
                    width: parent ? parent.width : 800
                    height: 200
                    Item {
                        objectName: "Group"
                        anchors.fill: parent
                        Row {
                            objectName: "PropRoot"
                            x: Style.gap
                            anchors.verticalCenter: parent.verticalCenter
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

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                TextButton {
                    id: offersButton
                    objectName: "OffersButton"
                    height: Style.touch
                    textId: 113205
                }
                TextButton {
                    id: surveysButton
                    objectName: "SurveysButton"
                    height: Style.touch
                    textId: 113206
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
