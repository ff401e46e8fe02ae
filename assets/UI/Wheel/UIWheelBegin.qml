import QtQuick
import Zeil
import kit
import common

// A new lucky wheel has begun.
Page {
    UIWheelBegin {
        tipsText: text
        remainTimeCountdown: countdown
        playButton: play
        closeButton: dialog.closeButton
        headFrameRoot: frameRoot
        headFrameIcon: frameIcon
        headIconRoot: iconRoot
        headIcon: iconPicture
    }

    Panel {
        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.y - size / 2
            size: 900
            opacity: 0.5
        }

        Dialog {
            id: dialog
            titleId: 109402

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 220
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 200
                    emoji: "🎡"
                }
                Item {
                    id: frameRoot
                    anchors.right: parent.right
                    width: 200
                    height: 200
                    anchors.verticalCenter: parent.verticalCenter
                    Picture {
                        id: frameIcon
                        objectName: "Frame"
                        anchors.fill: parent
                    }
                }
                Item {
                    id: iconRoot
                    anchors.right: parent.right
                    width: 200
                    height: 200
                    anchors.verticalCenter: parent.verticalCenter
                    visible: false
                    Picture {
                        id: iconPicture
                        objectName: "HeadIcon"
                        anchors.fill: parent
                    }
                }
            }
            Paragraph {
                id: text
                objectName: "Text"
                size: 46
            }
            CountdownLabel {
                id: countdown
                objectName: "Countdown"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Button {
                id: play
                objectName: "Play"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                textId: 109403
            }
        }
    }
}
