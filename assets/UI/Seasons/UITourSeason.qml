import QtQuick
import Zeil
import kit
import common

// The seasons: the crown display of one season above the list of all of them.
Page {
    UITournamentSeason {
        closeButton: dialog.closeButton
        crownCommonShow: show
        seasonList: list
        scrollRect: view
        seasonCell: cellTemplate
    }

    Panel {
        Dialog {
            id: dialog
            width: 960
            titleId: 106205

            CrownShow {
                id: show
                objectName: "CrownShow"
                anchors.horizontalCenter: parent.horizontalCenter
            }

            ScrollView {
                id: view
                objectName: "ScrollView"
                width: parent.width
                height: 600

                Column {
                    id: list
                    objectName: "SeasonList"
                    width: view.width
                    spacing: Style.smallGap

                    Prototype {
                        id: cellTemplate
                        objectName: "Season"
                        Pressable {
                            objectName: "Season"
                            width: 864
                            height: 190
                            Plate {
                                anchors.fill: parent
                                radius: 36
                                color: Style.sand
                            }
                            Picture {
                                objectName: "Bg"
                                x: 8
                                y: 8
                                width: parent.width - 16
                                height: parent.height - 22
                                radius: 30
                                sizing: Picture.Crop
                            }
                            Slab {
                                x: 24
                                y: 22
                                width: 470
                                height: 136
                                radius: 26
                                color: "#3B2F4ACC"
                                Label {
                                    objectName: "SeasonText"
                                    x: 20
                                    y: 8
                                    width: parent.width - 40
                                    height: 66
                                    size: Style.text
                                    color: Style.white
                                    horizontalAlignment: Text.AlignLeft
                                }
                                Label {
                                    objectName: "DateText"
                                    x: 20
                                    y: 76
                                    width: parent.width - 40
                                    height: 50
                                    size: Style.smallText
                                    color: Style.cream
                                    horizontalAlignment: Text.AlignLeft
                                }
                            }
                            Item {
                                objectName: "Crown"
                                x: 520
                                y: 14
                                width: 200
                                height: 170
                                scale: 0.8
                            }
                            Item {
                                objectName: "InProgress"
                                anchors {
                                    right: parent.right
                                    rightMargin: 24
                                    verticalCenter: parent.verticalCenter
                                }
                                width: 170
                                height: 68
                                Slab {
                                    objectName: "Image"
                                    anchors.fill: parent
                                    radius: Style.round
                                    color: Style.white
                                }
                                Label {
                                    objectName: "Text"
                                    anchors.fill: parent
                                    size: Style.smallText
                                    color: Style.white
                                }
                            }
                            Slab {
                                objectName: "Mask"
                                anchors.fill: parent
                                radius: 36
                                color: "#3B2F4A99"
                                visible: false
                                Icon {
                                    anchors.centerIn: parent
                                    size: 90
                                    glyph: "lock"
                                    color: Style.white
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
