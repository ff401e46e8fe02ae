import QtQuick
import Zeil
import kit
import common

// A free gift for each video watched, a few a day.
Page {
    UIAdTVFreeGift {
        rewardsPreviewRoot: preview
        getRewardRoot: got
        reward: gifts
        watchButton: watch
        watchAgainButton: again
        thanksButton: thanks
        exitButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 113210

            Column {
                id: preview
                objectName: "Preview"
                width: parent.width
                spacing: Style.gap
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 240
                    emoji: "📺"
                }
                Paragraph {
                    textId: 113211
                    horizontalAlignment: Text.AlignHCenter
                }
                Button {
                    id: watch
                    objectName: "WatchButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textId: 113202
                    icon: "kit/art/video"
                }
            }
            Column {
                id: got
                objectName: "GetReward"
                width: parent.width
                spacing: Style.gap
                visible: false
                RewardGrid {
                    id: gifts
                    anchors.horizontalCenter: parent.horizontalCenter
                    cellWidth: 300
                }
                Button {
                    id: again
                    objectName: "WatchAgainButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textId: 113212
                    icon: "kit/art/video"
                }
                Button {
                    id: thanks
                    objectName: "ThanksButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textId: 113213
                    visible: false
                }
            }
        }
    }
}
