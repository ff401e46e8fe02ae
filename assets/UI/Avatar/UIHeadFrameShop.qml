import QtQuick
import Zeil
import kit
import common

// The frame shop: the missing chips of past wheels' frames for frame coins, and the frames the player owns.
Page {
    UIHeadFrameShop {
        closeButton: dialog.closeButton
        hotGroup: hot
        hotFrameTemplate: hotTemplate
        obtainedFrameTemplate: ownedTemplate
        frameGoldText: gold
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 1040
            height: 800
            titleId: 116060
            // A panel higher than the room between the title's place and the advertising strip is shown smaller.
            anchors.verticalCenterOffset: -75
            scale: Math.min(1, (parent.height - 420) / height)

            Row {
                objectName: "Balance"
                z: 1  // the stars start here and fly over the cells
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 84
                    source: "UI/Prop/10015"
                }
                // Not straight in the row: the stars start beside the text, and a row would line them up.
                Item {
                    width: gold.width
                    height: gold.height
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        id: gold
                        objectName: "FrameGoldText"
                        size: Style.largeText
                        color: Style.plum
                    }
                }
            }
            ScrollView {
                id: view
                objectName: "Scroll View"
                width: parent.width
                height: dialog.height - y - 116 - Style.margin - Style.smallGap - dialog.lip
                clip: true

                Column {
                    objectName: "Content"
                    width: view.width
                    spacing: Style.gap

                    Column {
                        id: hot
                        objectName: "HotGroup"
                        width: parent.width
                        spacing: Style.gap
                        Paragraph {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            textId: 116061
                            color: Style.softInk
                        }
                        Prototype {
                            id: hotTemplate
                            objectName: "HotFrame"
                            FrameOffer {
                            }
                        }
                    }
                    Label {
                        width: parent.width
                        textId: 116062
                        color: Style.softInk
                    }
                    Grid {
                        objectName: "Obtained"
                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: 4
                        spacing: Style.gap
                        Prototype {
                            id: ownedTemplate
                            objectName: "ObtainedFrame"
                            AvatarCell {
                                UIHeadFrameShopCell {
                                    frame: ownedArt
                                }
                                Picture {
                                    id: ownedFace
                                    anchors.centerIn: parent
                                    width: 135
                                    height: 135
                                    UIHead {
                                        icon: ownedFace
                                    }
                                }
                                Picture {
                                    id: ownedArt
                                    anchors.centerIn: parent
                                    width: 180
                                    height: 180
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
