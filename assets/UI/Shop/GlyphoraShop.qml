import QtQuick
import Zeil
import kit
import common

// The coin shop: the offers, remove-ads, bundles and coin products, first a few and then all.
Page {
    UIGlyphoraShop {
        title: dialog.titleLabel
        closeButton: dialog.closeButton
        scrollRect: view
        content: content
        adItemObj: adItem
        giftItemObj: giftItem
        commonItemObj: commonItem
        normalItemObj: normalItem
        normalPanel: normalPanel
        normalPanelBattleFlag: battle
        shrinkMoreBtn: more
        lockPanel: lock
        loadingObj: loading
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 113001
            height: 1660

            ScrollView {
                id: view
                objectName: "Scroll View"
                width: parent.width
                height: 1660 - 230 - (more.visible ? more.height : 0)

                Column {
                    id: content
                    objectName: "Content"
                    width: view.width
                    spacing: Style.gap

                    // The cells stand before their templates, in the order of the list.
                    Prototype {
                        id: giftItem
                        objectName: "GiftItem"
                        GiftCell {
                            objectName: "GiftItem"
                        }
                    }
                    Prototype {
                        id: adItem
                        objectName: "ADItem"
                        ShopRow {
                            objectName: "ADItem"
                            Item {
                                objectName: "Panel"
                                anchors.fill: parent
                                Icon {
                                    id: noAds
                                    x: Style.gap
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: 130
                                    source: "UI/Prop/10024"
                                }
                                Label {
                                    anchors {
                                        left: noAds.right
                                        leftMargin: Style.gap
                                        right: buyNoAds.left
                                        rightMargin: Style.smallGap
                                        verticalCenter: parent.verticalCenter
                                    }
                                    textId: 113004
                                    horizontalAlignment: Text.AlignLeft
                                }
                                PriceButton {
                                    id: buyNoAds
                                    objectName: "BuyButton"
                                    x: parent.width - width - Style.gap
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }
                    }
                    Prototype {
                        id: commonItem
                        objectName: "CommonItem"
                        GiftCell {
                            objectName: "CommonItem"
                        }
                    }
                    Column {
                        id: normalPanel
                        objectName: "NormalPanel"
                        width: parent.width
                        spacing: Style.smallGap

                        Row {
                            objectName: "Title"
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Style.smallGap
                            Label {
                                textId: 113002
                                color: Style.plum
                                size: Style.largeText
                            }
                            Badge {
                                id: battle
                                objectName: "Battle"
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Pass"
                                visible: false
                            }
                        }
                        Prototype {
                            id: normalItem
                            objectName: "NormalItem"
                            CoinCell {
                                objectName: "NormalItem"
                            }
                        }
                    }
                }
            }
            TextButton {
                id: more
                objectName: "More offrs button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 113003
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
            RotationAnimation on rotation  {
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
                running: loading.visible
            }
        }
    }
}
