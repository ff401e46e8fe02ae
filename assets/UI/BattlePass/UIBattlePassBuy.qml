import QtQuick
import Zeil
import kit
import common

// The golden pass: its frame, avatar and theme, the better-paid videos, and the price.
Page {
    UIBattlePassBuy {
        closeButton: dialog.closeButton
        payButton: pay
        frameImage: frame
        iconImage: icon
        themeImage: theme
        themeButton: themeButton
        themeName: themeName
        videoText: videos
        countDown: time
        banner: bannerPicture.image
    }

    component Prize: Card {
        default property alias art: holder.data
        width: 250
        height: 250
        color: "#FFE9B0"
        Item { id: holder; anchors.fill: parent }
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 960
            titleId: 116044

            Banner { id: bannerPicture }
            CountdownLabel { id: time; objectName: "Time"; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                Prize { objectName: "FrameSlot"; Picture { id: frame; objectName: "Frame"; anchors.centerIn: parent; width: 200; height: 200 } }
                Prize { objectName: "IconSlot"; Picture { id: icon; objectName: "Icon"; anchors.centerIn: parent; width: 180; height: 180 } }
                Prize {
                    objectName: "ThemeSlot"
                    Pressable {
                        id: themeButton
                        objectName: "ThemeButton"
                        anchors.fill: parent
                        Picture { id: theme; objectName: "Theme"; anchors.centerIn: parent; width: 210; height: 210 }
                        Slab {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 14
                            width: parent.width - 28
                            height: 52
                            radius: Style.round
                            color: Style.cream
                            Label {
                                id: themeName
                                objectName: "ThemeName"
                                anchors.centerIn: parent
                                width: parent.width - 24
                                horizontalAlignment: Text.AlignHCenter
                                size: Style.smallText
                            }
                        }
                    }
                }
            }
            Paragraph { width: parent.width; horizontalAlignment: Text.AlignHCenter; textId: 116045 }
            Label { id: videos; objectName: "VideoText"; anchors.horizontalCenter: parent.horizontalCenter; color: Style.plum }
            Button { id: pay; objectName: "PayButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 620; visible: false }
        }
    }
}
