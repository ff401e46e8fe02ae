import QtQuick
import Zeil
import kit
import common

// The score-box track of a tournament: the score as a bar, a box at every threshold still ahead, and a tip that
// lists what a box holds.
Item {
    id: track

    width: 900
    height: 220

    UITournamentSoloRewards {
        slider: bar
        boxesRoot: boxes
        rewardTipsRoot: tips
        rewardTipsTitle: tipsTitle
        rewardsRoot: tipsRewards
        boxAsset: boxTemplate
        rewardAsset: rewardTemplate
    }

    component Box: Item {
        id: box

        width: 120
        height: 120
        y: (boxes.height - height) / 2

        UITournamentSoloRewardsBox {
            animator: box
            button: touch
        }

        Pressable {
            id: touch
            objectName: "Button"
            anchors.fill: parent
            Icon {
                id: lid
                anchors.centerIn: parent
                size: 110
                emoji: "🎁"
            }
        }
        Animator {
            Clip {
                name: "Open"
                trigger: "Open"
                length: 1.2
                Track {
                    target: lid
                    property: "scale"
                    values: [1, 1.35, 0.9, 1.5]
                }
                Track {
                    target: lid
                    property: "opacity"
                    values: [1, 1, 1, 0]
                }
            }
        }
    }

    Plate {
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        anchors.leftMargin: -Style.gap
        anchors.rightMargin: -Style.gap
        radius: Style.radius
        color: Style.cream
    }
    CountingBar {
        id: bar
        objectName: "Bar"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 48
    }
    Item {
        id: boxes
        objectName: "Boxes"
        anchors.fill: bar
        anchors.topMargin: -36
        anchors.bottomMargin: -36

        Box {
            objectName: "Box"
        }
        Prototype {
            id: boxTemplate
            objectName: "Box"
            Box {
            }
        }
    }
    Card {
        id: tips
        objectName: "Tips"
        anchors.bottom: boxes.top
        anchors.bottomMargin: Style.smallGap
        width: content.width + 2 * Style.gap
        height: content.height + 2 * Style.gap
        color: Style.white
        visible: false

        Column {
            id: content
            x: Style.gap
            y: Style.gap
            spacing: Style.smallGap

            Label {
                id: tipsTitle
                objectName: "Title"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Style.smallText
                color: Style.ink
            }
            Row {
                id: tipsRewards
                objectName: "Rewards"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap
                Prototype {
                    id: rewardTemplate
                    objectName: "Reward"
                    RewardCell {
                        width: 150
                    }
                }
            }
        }
    }
}
