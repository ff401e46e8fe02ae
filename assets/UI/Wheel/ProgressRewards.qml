import QtQuick
import Zeil
import kit
import common

// A bar with reward boxes along it; a box opens once the bar has reached it.
Item {
    id: track

    width: 860
    height: 200

    UIProgressRewards {
        slider: bar
        boxesRoot: boxes
        rewardTips: tips
    }

    component Box: Item {
        id: box

        width: 120
        height: 120
        x: -width / 2
        y: (boxes.height - height) / 2

        UIProgressRewardsBox {
            animator: box
            boxButton: touch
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
                name: "CanOpen"
                when: "CanOpen !Opened"
                loop: true
                length: 0.8
                Track {
                    target: lid
                    property: "scale"
                    values: [1, 1.15, 1]
                }
            }
            Clip {
                name: "Opened"
                when: "Opened"
                length: 0.3
                Track {
                    target: lid
                    property: "opacity"
                    to: 0.35
                }
            }
        }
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
            objectName: "Box0"
        }
        Box {
            objectName: "Box1"
        }
        Box {
            objectName: "Box2"
        }
    }
    Card {
        id: tips
        objectName: "Tips"
        anchors.bottom: boxes.top
        width: Math.max(320, content.width + 2 * Style.gap)
        height: content.height + 2 * Style.gap
        color: Style.cream
        visible: false

        UIProgressRewardsTips {
            title: tipsTitle
            rewardsRoot: tipsRewards
        }
        Column {
            id: content
            x: Style.gap
            y: Style.gap
            spacing: Style.smallGap

            Label {
                id: tipsTitle
                width: Math.max(260, tipsRewards.width)
                height: 50
                size: Style.smallText
                color: Style.ink
            }
            RewardGrid {
                id: tipsRewards
                cellWidth: 150
            }
        }
    }
}
