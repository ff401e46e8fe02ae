import QtQuick
import Zeil
import kit
import common

Page {
    UIPropConsumeTask {
        closeButton: dialog.closeButton
        targetProp: target
        propProgress: progress
        desTxt: description
        propTaskCountDown: countdown
        playButton: play
        playBtnTxt: play.label
        boxRewardsContent: rewards
        boxRewardPropPrefab: rewardTemplate
    }

    Panel {
        Dialog {
            id: dialog
            width: 980
            titleId: 108411

            CountdownLabel {
                id: countdown
                objectName: "CountDown"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Item {
                id: target
                objectName: "TargetProp"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                UIConsumeProp {
                    propIcon: targetIcon
                    txt: targetName
                }
                Item {
                    id: targetIcon
                    objectName: "Icon"
                    anchors.fill: parent
                }
                Label {
                    id: targetName
                    objectName: "Name"
                    anchors {
                        horizontalCenter: parent.horizontalCenter
                        top: parent.bottom
                    }
                    color: Style.ink
                }
            }
            Item {
                width: 1
                height: Style.gap
            }
            Paragraph {
                id: description
                objectName: "Description"
                horizontalAlignment: Text.AlignHCenter
                color: Style.ink
            }
            CountingBar {
                id: progress
                objectName: "Progress"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 700
                height: 64
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 108412
                color: Style.plum
            }
            Row {
                id: rewards
                objectName: "Rewards"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                Prototype {
                    id: rewardTemplate
                    objectName: "Reward"
                    RewardCell {
                        width: 200
                    }
                }
            }
            Button {
                id: play
                objectName: "PlayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 70111
            }
        }
    }
}
