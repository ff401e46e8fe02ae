import QtQuick
import Zeil
import kit

// A tab of the new badge case: titled groups, each with medal areas whose slots show the medals owned.
Column {
    width: parent ? parent.width : 960
    spacing: Style.gap

    Prototype {
        objectName: "Group2"
        Column {
            width: parent ? parent.width : 960
            spacing: Style.smallGap
            Plate {
                objectName: "TitleBg"
                width: parent.width
                height: 80
                radius: Style.round
                color: Style.plum
                Label {
                    objectName: "Text"
                    anchors.centerIn: parent
                    color: Style.white
                }
            }
            Prototype {
                objectName: "Group3"
                Item {
                    width: parent ? parent.width : 960
                    height: 90 + area.height
                    Label {
                        objectName: "Text_describe"
                        x: Style.smallGap
                        y: 20
                        color: Style.ink
                        Label {
                            objectName: "Text_number"
                            x: parent.width + Style.gap
                            color: Style.softInk
                        }
                    }
                    Slab {
                        id: area
                        objectName: "Madel"
                        y: 80
                        width: parent.width
                        height: Math.max(230, slots.height + 2 * Style.smallGap)
                        radius: Style.largeRadius
                        Item {
                            objectName: "Image"
                            anchors.fill: parent
                        }
                        Flow {
                            id: slots
                            objectName: "Slots"
                            x: Style.smallGap
                            y: Style.smallGap
                            width: parent.width - 2 * Style.smallGap
                            spacing: Style.smallGap
                            Prototype {
                                objectName: "HD_Madel_cell"
                                Pressable {
                                    width: 180
                                    height: 200
                                    Icon {
                                        objectName: "Empty"
                                        anchors.centerIn: parent
                                        size: 120
                                        glyph: "lock"
                                        color: Style.stone
                                    }
                                    Item {
                                        objectName: "HD_Madel_Icon"
                                        anchors.centerIn: parent
                                        width: 0
                                        height: 0
                                    }
                                    Item {
                                        objectName: "State"
                                        anchors.fill: parent
                                        Badge {
                                            objectName: "New"
                                            x: parent.width - width
                                            textId: 108413
                                            visible: false
                                        }
                                        Icon {
                                            objectName: "Favourite"
                                            size: 52
                                            emoji: "❤️"
                                            visible: false
                                        }
                                        Dot {
                                            objectName: "Gemstone"
                                            x: parent.width - width
                                            y: parent.height - height
                                            width: 56
                                            color: Style.plum
                                            Label {
                                                objectName: "Gemstonetext"
                                                anchors.centerIn: parent
                                                size: Style.smallText
                                                color: Style.white
                                            }
                                        }
                                        Label {
                                            objectName: "ExtralText"
                                            visible: false
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
