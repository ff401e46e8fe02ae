pragma ComponentBehavior: Bound
import QtQuick
import Zeil
import kit

// The five chapter pictures of an unfolded group.
Row {
    anchors {
        left: parent ? parent.left : undefined
        top: parent ? parent.top : undefined
        leftMargin: 20
        topMargin: 184
    }
    spacing: 20

    component Chapter: Item {
        width: 184
        height: 250

        Pressable {
            objectName: "Image"
            anchors.fill: parent

            Plate {
                anchors.fill: parent
                radius: 32
                color: Style.cream
            }
            Label {
                objectName: "Number"
                anchors.centerIn: parent
                size: Style.hugeText
                color: overed.visible ? Style.green : Style.plum
            }
            Item {
                objectName: "Default"
                anchors.fill: parent
            }
            Item {
                id: overed
                objectName: "Overed"
                anchors.fill: parent
                visible: false
                Icon {
                    anchors {
                        right: parent.right
                        top: parent.top
                        margins: 10
                    }
                    size: 60
                    glyph: "check"
                    color: Style.green
                }
            }
            Slab {
                objectName: "Selected"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 36
                width: 80
                height: 20
                radius: Style.round
                color: Style.amber
                visible: false
                Animator {
                    Clip {
                        trigger: "Pop"
                        length: 0.3
                        Track {
                            property: "scale"
                            values: [0.2, 1.3, 1]
                        }
                        Track {
                            property: "opacity"
                            values: [1, 1]
                        }
                    }
                    Clip {
                        trigger: "Off"
                        length: 0.2
                        Track {
                            property: "scale"
                            to: 0.2
                        }
                        Track {
                            property: "opacity"
                            to: 0
                        }
                    }
                }
            }
        }
        Item {
            objectName: "Lock"
            anchors.fill: parent
            Plate {
                anchors.fill: parent
                radius: 32
                color: Style.stone
            }
            Icon {
                anchors.centerIn: parent
                size: 90
                emoji: "🔒"
            }
        }
    }

    Chapter {
        objectName: "Chapter0"
    }
    Chapter {
        objectName: "Chapter1"
    }
    Chapter {
        objectName: "Chapter2"
    }
    Chapter {
        objectName: "Chapter3"
    }
    Chapter {
        objectName: "Chapter4"
    }
}
