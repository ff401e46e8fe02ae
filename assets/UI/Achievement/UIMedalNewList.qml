import QtQuick
import Zeil
import kit
import common
import "../Tournament"

Page {
    UIMedalNewList {
        closeButton: dialog.closeButton
        trans_badgeCell: badgeCell
        tex_leftTime: leftTime
        go_textMedalName: mission
        go_rankContainer: ranks
        uIC_selfRankItem: selfRank
        uIC_championRankCell: rankCell
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 1020
            titleId: 108402

            Item {
                objectName: "Banner"
                anchors.horizontalCenter: parent.horizontalCenter
                width: banner.width
                height: 70
                Plate {
                    id: banner
                    objectName: "Time"
                    anchors.centerIn: parent
                    width: row.width + 2 * Style.gap
                    height: 70
                    radius: Style.round
                    color: Style.plum
                    Row {
                        id: row
                        anchors.centerIn: parent
                        spacing: Style.smallGap
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 50
                            glyph: "clock"
                            color: Style.white
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            textId: 108403
                            color: Style.white
                        }
                        Label {
                            id: leftTime
                            objectName: "LeftTime"
                            anchors.verticalCenter: parent.verticalCenter
                            color: Style.gold
                        }
                    }
                }
            }
            Item {
                id: mission
                objectName: "TextMedalName"
                anchors.horizontalCenter: parent.horizontalCenter
                width: badgeCell.width
                height: badgeCell.height
                MissionCell {
                    id: badgeCell
                    objectName: "BadgeCell"
                }
            }
            Item {
                id: ranks
                objectName: "RankContainer"
                width: parent.width
                height: visible ? 640 : 0
                visible: false

                ScrollView {
                    id: rankView
                    objectName: "RankItemsScroll"
                    anchors.fill: parent
                    Item {
                        objectName: "Viewport"
                        width: rankView.width
                        height: rankRows.height
                        Column {
                            id: rankRows
                            objectName: "Content"
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Style.smallGap
                            Prototype {
                                id: rankCell
                                objectName: "ChampionRankCell"
                                RankRow {
                                }
                            }
                        }
                    }
                }
                RankRow {
                    id: selfRank
                    objectName: "SelfRankItem"
                    own: true
                    anchors.bottom: parent.bottom
                    visible: false
                }
            }
        }
    }
}
