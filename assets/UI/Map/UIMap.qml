import QtQuick
import Zeil
import kit
import common

// The chapter map: one header for every five chapters; the chosen one unfolds to its chapters and levels.
Page {
    UIMap {
        scrollRect: view
        contentTrans: content
        cellColumn: column
        spacer: room
        poolTrans: pool
        groupTemplate: groupCell
    }

    Prototype {
        id: groupCell

        Item {
            id: cell
            width: 1040
            height: 160
            clip: true

            Item {
                objectName: "GroupMask"
                anchors.fill: parent

                Item {
                    id: header
                    objectName: "Title"
                    width: parent.width
                    height: 160

                    Plate {
                        anchors.fill: parent
                        anchors.bottomMargin: 8
                        radius: 40
                        color: lock.visible ? Style.stone : Style.cream
                    }
                    Label {
                        objectName: "Level"
                        x: 48
                        y: 22
                        horizontalAlignment: Text.AlignLeft
                        size: Style.largeText
                        color: Style.plum
                    }
                    Label {
                        objectName: "Text"
                        x: 48
                        y: 90
                        horizontalAlignment: Text.AlignLeft
                        size: Style.smallText
                        color: Style.softInk
                    }
                    Item {
                        objectName: "Lock"
                        anchors {
                            right: parent.right
                            rightMargin: 48
                            verticalCenter: parent.verticalCenter
                        }
                        width: 90
                        height: 90
                        Icon {
                            id: lock
                            objectName: "Lock"
                            anchors.centerIn: parent
                            size: 80
                            emoji: "🔒"
                        }
                    }
                    Item {
                        objectName: "TrophyBG"
                        anchors.fill: parent
                    }
                    Animator {
                        Clip {
                            trigger: "Pressed"
                            length: 0.25
                            Track {
                                property: "scale"
                                values: [1, 0.96, 1]
                            }
                        }
                    }
                }
            }
            Icon {
                objectName: "Trophy"
                x: parent.width - 260
                y: 30
                size: 100
                emoji: "🏆"
                visible: false
            }
            Pressable {
                objectName: "Button"
                width: parent.width
                height: 160
            }
        }
    }

    Item {
        id: pool
        objectName: "Pool"
        visible: false
    }

    Panel {
        full: true

        ScrollView {
            id: view
            objectName: "Scroll"
            anchors.fill: parent
            anchors.topMargin: 200

            Item {
                id: content
                objectName: "Content"
                width: 1080
                height: 2000

                Label {
                    objectName: "Title"
                    y: 30
                    width: parent.width
                    textId: 106060
                    size: Style.titleText
                    color: Style.white
                }
                Column {
                    id: column
                    objectName: "Cells"
                    x: 20
                    y: 150
                    spacing: 20

                    Item {
                        id: room
                        objectName: "Room"
                        width: 1040
                        height: 0
                        visible: false
                    }
                }
            }
        }
    }
}
