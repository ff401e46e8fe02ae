import QtQuick
import Zeil
import kit
import common

Page {
    UIMedalReward {
        pageClose: dialog.closeButton
        rewardDes: description
        goldGO: gold
        rewardIcon: goldIcon
        rewardNum: coins
        pointGO: point
        winPoitsNum: points
        rankNum: rank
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
            titleId: 106102

            Item {
                objectName: "Banner"
                width: parent.width
                height: 270
                Item {
                    objectName: "RankIcon"
                    anchors.centerIn: parent
                    width: 200
                    height: 270
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "🏅"
                        size: 150
                    }
                    Label {
                        id: rank
                        objectName: "Text"
                        anchors {
                            horizontalCenter: parent.horizontalCenter
                            bottom: parent.bottom
                        }
                        size: Style.titleText
                        color: Style.plum
                    }
                }
            }
            Paragraph {
                id: description
                objectName: "RewardDes"
                width: parent.width
                size: 50
            }
            Row {
                objectName: "Reward"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.margin
                Row {
                    id: gold
                    objectName: "Gold"
                    spacing: Style.smallGap
                    Label {
                        id: goldIcon
                        objectName: "Icon"
                        text: "🪙"
                        size: 70
                    }
                    Label {
                        id: coins
                        objectName: "Num"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Style.largeText
                        color: Style.ink
                    }
                }
                Row {
                    id: point
                    objectName: "Point"
                    spacing: Style.smallGap
                    Label {
                        text: "👑"
                        size: 70
                    }
                    Label {
                        id: points
                        objectName: "Num"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Style.largeText
                        color: Style.ink
                    }
                }
            }
            Button {
                id: claim
                objectName: "ClaimBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 104002
            }
        }
        Confetti {
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.y
        }
    }
}
