import QtQuick
import Zeil
import kit
import common

// One stage of a mission's row: its mark, its bar and its gift.
Item {
    id: row

    property int stage: 0

    objectName: "Stage" + stage
    y: stage * 76
    width: parent.width
    height: 70

    Item {
        objectName: "Icon"
        anchors {
            left: parent.left
            verticalCenter: slider.verticalCenter
        }
        width: 44
        height: 44
        Dot {
            objectName: "Ellipse"
            anchors.centerIn: parent
            color: Style.amber
        }
    }
    CountingBar {
        id: slider
        objectName: "Slider"
        x: 60
        y: 9
        width: row.width - 60 - 110
        height: 52
    }
    TouchArea {
        objectName: "Gifts"
        anchors {
            right: parent.right
            verticalCenter: slider.verticalCenter
        }
        width: 100
        height: 100
        Animator {
            Clip {
                trigger: "Gift1"
                length: 0.2
                Track {
                    property: "opacity"
                    values: [1, 0.45]
                }
            }
            Clip {
                trigger: "Gift2"
                length: 0.8
                Track {
                    property: "scale"
                    values: [1, 1.3, 0.9, 1.2, 1]
                }
            }
        }
        Icon {
            anchors.centerIn: parent
            size: 72
            emoji: "🎁"
        }
    }
}
