import QtQuick
import Zeil
import kit
import common

// A new season of the battle pass has begun.
Page {
    UIBattlePassBegin {
        closeButton: dialog.closeButton
        countDown: time
        playButton: play
        banner: bannerPicture.image
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            titleId: 116050

            Banner {
                id: bannerPicture
                Icon {
                    anchors {
                        right: parent.right
                        bottom: parent.bottom
                        margins: -30
                    }
                    size: 180
                    emoji: "🎟️"
                }
            }
            Paragraph {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textId: 116037
            }
            CountdownLabel {
                id: time
                objectName: "Time"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Button {
                id: play
                objectName: "PlayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                textId: 116038
            }
        }
    }
}
