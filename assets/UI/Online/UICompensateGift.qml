import QtQuick
import Zeil
import kit
import common

// A gift from the team, after something went wrong on our side.
Page {
    UICompensateGift {
        rewardList: rewards
        claimBtn: claim
    }

    Panel {
        objectName: "Panel"

        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.y - size / 2
            size: 900
            opacity: 0.5
        }

        Dialog {
            id: dialog
            titleId: 107001
            closable: false

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 200
                emoji: "🎁"
            }
            Paragraph {
                textId: 107002
                size: 48
            }

            ScrollView {
                id: view
                width: parent.width
                height: Math.min(rewards.height, 760)
                scrollable: rewards.count > 8
                clip: scrollable

                RewardGrid {
                    id: rewards
                    objectName: "Rewards"
                    x: (view.width - width) / 2
                    cellWidth: count === 1 ? 300 : 240
                }
            }

            Button {
                id: claim
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 104002
            }
        }
    }
}
