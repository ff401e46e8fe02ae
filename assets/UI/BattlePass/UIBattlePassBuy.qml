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
        themeButton: themeTouch
        themeName: themeBadge.label
        videoText: videos
        countDown: time
        banner: bannerPicture.image
    }

    // The slot that a preview's picture sits in, hidden with it.
    component Prize: Card {
        width: 250
        height: 250
        color: "#FFE9B0"
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 960
            titleId: 116044

            Banner {
                id: bannerPicture
            }
            CountdownLabel {
                id: time
                objectName: "Time"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                Prize {
                    objectName: "FrameSlot"
                    Picture {
                        id: frame
                        objectName: "Frame"
                        anchors.centerIn: parent
                        width: 200
                        height: 200
                    }
                }
                Prize {
                    objectName: "IconSlot"
                    Picture {
                        id: icon
                        objectName: "Icon"
                        anchors.centerIn: parent
                        width: 180
                        height: 180
                    }
                }
                // A tap previews the motif on the whole screen.
                Prize {
                    objectName: "ThemeSlot"
                    Picture {
                        id: theme
                        objectName: "Theme"
                        anchors.centerIn: parent
                        width: 210
                        height: 210
                    }
                    Pressable {
                        id: themeTouch
                        objectName: "ThemeButton"
                        anchors.fill: parent
                    }
                    Badge {
                        id: themeBadge
                        label.objectName: "Text"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - height - 8
                    }
                }
            }
            Paragraph {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textId: 116045
            }
            Label {
                id: videos
                objectName: "VideoText"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Style.plum
            }
            Button {
                id: pay
                objectName: "PayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                visible: false
            }
        }
    }
}
