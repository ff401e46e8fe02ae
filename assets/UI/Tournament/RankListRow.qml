import QtQuick
import Zeil
import kit

// One player of a rank list: place or medal, avatar, name, and the level or badge points.
Item {
    id: row

    width: 960
    height: 140

    UIRankItem {
        backgroundSelf: own
        backgroundOthers: other
        rank1: gold
        rank2: silver
        rank3: bronze
        rankCommonText: place
        headIcon: head
        nameText: name
        masterLevelRoot: master
        masterLevelScore: masterScore
        levelIcon: levelMark
        badgeIcon: badgeMark
        cupIcon: cupMark
        scoreText: score
    }

    Plate {
        id: other
        objectName: "BackgroundOthers"
        anchors.fill: parent
        radius: Style.radius
        lip: 8
        color: Style.white
    }
    Plate {
        id: own
        objectName: "BackgroundSelf"
        anchors.fill: parent
        radius: Style.radius
        lip: 8
        color: Style.gold
        visible: false
    }

    Item {
        id: rank
        x: Style.smallGap
        width: 110
        height: parent.height - 8
        Icon {
            id: gold
            objectName: "Rank1"
            anchors.centerIn: parent
            size: 88
            emoji: "🥇"
            visible: false
        }
        Icon {
            id: silver
            objectName: "Rank2"
            anchors.centerIn: parent
            size: 88
            emoji: "🥈"
            visible: false
        }
        Icon {
            id: bronze
            objectName: "Rank3"
            anchors.centerIn: parent
            size: 88
            emoji: "🥉"
            visible: false
        }
        Label {
            id: place
            objectName: "RankText"
            anchors.fill: parent
            size: Style.text
            color: Style.plum
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.smallText
        }
    }

    Item {
        id: avatar
        anchors {
            left: rank.right
            leftMargin: Style.smallGap
            verticalCenter: rank.verticalCenter
        }
        width: 110
        height: 110
        Plate {
            anchors.fill: parent
            radius: width / 2
            lip: 0
            color: Style.sand
        }
        Picture {
            id: head
            objectName: "HeadIcon"
            anchors.fill: parent
            anchors.margins: 5
            radius: width / 2
        }
    }

    Label {
        id: name
        objectName: "Name"
        anchors {
            left: avatar.right
            leftMargin: Style.gap
            right: value.left
            rightMargin: Style.smallGap
            verticalCenter: rank.verticalCenter
        }
        size: Style.text
        color: Style.ink
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }

    Row {
        id: value
        anchors {
            right: parent.right
            rightMargin: Style.gap
            verticalCenter: rank.verticalCenter
        }
        spacing: Style.smallGap

        Row {
            id: master
            objectName: "MasterLevel"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            visible: false
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                emoji: "♾️"
            }
            Label {
                id: masterScore
                objectName: "MasterLevelScore"
                anchors.verticalCenter: parent.verticalCenter
                size: Style.smallText
                color: Style.softInk
            }
        }
        Item {
            width: 64
            height: 64
            anchors.verticalCenter: parent.verticalCenter
            Icon {
                id: levelMark
                objectName: "LevelIcon"
                anchors.fill: parent
                emoji: "🏁"
            }
            Icon {
                id: badgeMark
                objectName: "BadgeIcon"
                anchors.fill: parent
                emoji: "🏅"
                visible: false
            }
            Icon {
                id: cupMark
                objectName: "CupIcon"
                anchors.fill: parent
                emoji: "🏆"
                visible: false
            }
        }
        Label {
            id: score
            objectName: "Score"
            anchors.verticalCenter: parent.verticalCenter
            size: Style.text
            color: Style.plum
        }
    }
}
