import QtQuick
import Zeil
import kit
import common

Page {
    UiGameReward {
        title: dialog.titleLabel
        tips: tips
        scrollView: view
        rewardList: rewards
        claimButton: claim
        doubleButton: claimDouble
        claimTextButton: claimPlain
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
            closable: false

            Paragraph {
                id: tips
                objectName: "Tips"
                size: 50
                visible: text !== ""
            }
            Paragraph {
                textId: 104001
                size: 50
                visible: tips.text === ""
            }

            ScrollView {
                id: view
                width: parent.width
                height: Math.min(rewards.height, 900)
                scrollable: rewards.count >= 10
                clip: scrollable

                RewardGrid {
                    id: rewards
                    objectName: "Rewards"
                    x: (view.width - width) / 2
                    cellWidth: count === 1 ? 300 : 240
                }
            }

            Item {
                width: parent.width
                height: claim.y + claim.height + (claimDouble.visible ? claimPlain.height - Style.gap : 0)

                Button {
                    id: claim
                    objectName: "ClaimButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Style.smallGap
                    textId: 104002
                }
                Button {
                    id: claimDouble
                    objectName: "DoubleButton"
                    anchors.centerIn: claim
                    textId: 104003
                    icon: "kit/art/video"
                    visible: false
                }
                TextButton {
                    id: claimPlain
                    objectName: "ClaimTextButton"
                    anchors {
                        horizontalCenter: claim.horizontalCenter
                        top: claim.bottom
                    }
                    textId: 104004
                    visible: false
                }
            }
        }

        Confetti {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.y
        }
    }
}
