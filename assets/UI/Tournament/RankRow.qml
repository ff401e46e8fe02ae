import QtQuick
import Zeil
import kit
import common

// One player of the room: badge or rank, avatar with frame and crown, name, score and the prizes of the rank.
Card {
    id: row

    property bool own: false

    width: 940
    height: 150
    color: own ? Style.cream : Style.white

    UIChampionRankItem {
        name: name
        score: score
        rankNo: rank
        headIcon: head
        headFrame: frame
        crown: crown
        badgeRoot: badges
        rewardTrans: rewards
        rewardItem: rewardTemplate
        button: tap
        selfColor: Style.plum.toString()
        otherColor: Style.ink.toString()
        cellWidth: 96
    }

    TouchArea {
        id: tap
        objectName: "Button"
        anchors.fill: parent
    }

    Item {
        id: place
        x: Style.gap
        width: 100
        height: parent.height
        // The place always shows; a medal of the first three stands above it.
        Label {
            id: rank
            objectName: "RankNo"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: badges.shown ? 40 : 0
            size: badges.shown ? Style.smallText : Style.titleText
            color: Style.plum
        }
        Item {
            id: badges

            readonly property bool shown: children[0].visible || children[1].visible || children[2].visible

            objectName: "Badges"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -18
            Label {
                anchors.centerIn: parent
                text: "🥇"
                size: 64
                visible: false
            }
            Label {
                anchors.centerIn: parent
                text: "🥈"
                size: 64
                visible: false
            }
            Label {
                anchors.centerIn: parent
                text: "🥉"
                size: 64
                visible: false
            }
        }
    }

    Item {
        id: avatar
        anchors {
            left: place.right
            leftMargin: Style.smallGap
            verticalCenter: parent.verticalCenter
        }
        width: 110
        height: 110
        Plate {
            anchors.fill: parent
            radius: width / 2
            color: Style.sand
        }
        Picture {
            id: head
            objectName: "HeadIcon"
            anchors.fill: parent
            anchors.margins: 6
        }
        Picture {
            id: frame
            objectName: "HeadFrame"
            anchors.fill: parent
            visible: false
        }
        Picture {
            id: crown
            objectName: "Crown"
            x: -14
            y: -18
            width: 56
            height: 56
            visible: false
        }
    }

    Column {
        anchors {
            left: avatar.right
            leftMargin: Style.gap
            right: rewards.left
            rightMargin: Style.smallGap
            verticalCenter: parent.verticalCenter
        }
        Label {
            id: name
            objectName: "Name"
            width: parent.width
            size: Style.text
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        Label {
            id: score
            objectName: "Score"
            size: Style.smallText
            color: Style.plum
        }
    }

    Row {
        id: rewards
        objectName: "Rewards"
        anchors {
            right: parent.right
            rightMargin: Style.gap
            verticalCenter: parent.verticalCenter
        }
        spacing: 0
        Prototype {
            id: rewardTemplate
            objectName: "Reward"
            RewardCell {
                width: 92
            }
        }
    }
}
