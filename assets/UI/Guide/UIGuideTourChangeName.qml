import QtQuick
import Zeil
import kit
import common

// The player's own rank row, raised above the dark, with a word on renaming.
Page {
    UIGuideTourChangeName {
        btn: row
        onlyme: row
        rankTxt: rank
        rankHead: head
        rankName: name
        rankGoldGroup: gold
        rankGoldGroupTxt: goldCount
        rankScore: score
        rewardObj: reward
    }

    Panel {
        GuideTip {
            y: parent.height * 0.30
            textId: 114190
        }

        Pressable {
            id: row
            objectName: "Onlyme"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.30 + 330
            width: Style.dialogWidth
            height: 170

            Plate {
                anchors.fill: parent
                color: Style.gold
                radius: Style.radius
            }
            Label {
                id: rank
                objectName: "Text"
                x: Style.gap
                width: 110
                height: parent.height - 12
                size: Style.largeText
            }
            Item {
                objectName: "RoleMe"
                x: 150
                width: parent.width - 400
                height: parent.height - 12

                Slab {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 110
                    height: 110
                    radius: Style.round
                    color: Style.sand
                }
                Icon {
                    id: head
                    anchors.verticalCenter: parent.verticalCenter
                    size: 110
                }
                Label {
                    id: name
                    objectName: "Text"
                    x: 130
                    width: parent.width - 130
                    height: parent.height
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    size: Style.text
                }
            }
            Item {
                id: reward
                objectName: "RewardMe"
                anchors.right: parent.right
                anchors.rightMargin: Style.gap
                width: 230
                height: parent.height - 12

                Row {
                    id: gold
                    objectName: "GoldGroup"
                    anchors.verticalCenter: parent.verticalCenter
                    Icon {
                        size: 70
                        source: "UI/Prop/10010"
                    }
                    Label {
                        id: goldCount
                        objectName: "Text"
                        size: Style.text
                    }
                }
                Row {
                    objectName: "Trophy"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Icon {
                        size: 70
                        emoji: "🏆"
                    }
                    Label {
                        id: score
                        objectName: "Text"
                        size: Style.text
                    }
                }
            }
        }
    }
}
