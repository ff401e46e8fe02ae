import QtQuick
import Zeil
import kit
import common

// The avatar page: the head icons, or the Facebook picture, under one tab and the head frames under the other.
Page {
    UIMedalAvatar {
        closeButton: dialog.closeButton
        frameCellTemplate: frameTemplate
        iconCellTemplate: iconTemplate
        iconTab: iconsTab
        frameTab: framesTab
        iconTabLabel: iconsTab.label
        frameTabLabel: framesTab.label
        iconPanel: iconView
        framePanel: frameView
        iconRedPoint: iconsTab.dot
        frameRedPoint: framesTab.dot
        iconScroll: iconView
        frameScroll: frameView
        fbCell: facebook
        fbChoice: facebook.choice
        fbPicture: facebookPicture
        frameShopButton: shop
    }

    component Cells: Grid {
        width: parent.width
        columns: 4
        spacing: Style.gap
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 1020
            titleId: 116020

            TabBar {
                objectName: "CaseToggle"
                Tab {
                    id: iconsTab
                    objectName: "Case1"
                    textId: 116021
                    label.objectName: "TextUnclick"
                    plateColor: Style.plum
                    dot.objectName: "HeadTipBtn"
                }
                Tab {
                    id: framesTab
                    objectName: "Case2"
                    textId: 116022
                    label.objectName: "TextUnclick"
                    plateColor: Style.plum
                    dot.objectName: "HeadIconTipBtn"
                }
            }
            Item {
                width: parent.width
                height: 1000
                ScrollView {
                    id: iconView
                    objectName: "Head"
                    anchors.fill: parent
                    clip: true
                    Cells {
                        objectName: "Content"
                        AvatarCell {
                            id: facebook
                            objectName: "AvatarFB"
                            visible: false
                            Icon {
                                anchors.centerIn: parent
                                size: 120
                                emoji: "👤"
                            }
                            Item {
                                objectName: "user"
                                anchors.centerIn: parent
                                width: 160
                                height: 160
                                Picture {
                                    id: facebookPicture
                                    objectName: "user"
                                    anchors.fill: parent
                                }
                            }
                        }
                        Prototype {
                            id: iconTemplate
                            objectName: "Avatarcell"
                            AvatarCell {
                                Item {
                                    objectName: "user"
                                    anchors.centerIn: parent
                                    width: 160
                                    height: 160
                                    Picture {
                                        objectName: "user"
                                        anchors.fill: parent
                                    }
                                }
                            }
                        }
                    }
                }
                ScrollView {
                    id: frameView
                    objectName: "HeadIconPanel"
                    anchors.fill: parent
                    clip: true
                    visible: false
                    Cells {
                        objectName: "Content"
                        Prototype {
                            id: frameTemplate
                            objectName: "HeadFrame_cell"
                            AvatarCell {
                                Picture {
                                    objectName: "user"
                                    anchors.centerIn: parent
                                    width: 180
                                    height: 180
                                }
                            }
                        }
                    }
                }
            }
            Button {
                id: shop
                objectName: "FrameShopButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                color: Style.amber
                icon: "UI/Prop/10015"
                textId: 116060
                visible: frameView.visible
            }
        }
    }
}
