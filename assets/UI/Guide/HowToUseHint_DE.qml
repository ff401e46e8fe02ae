import QtQuick
import Zeil
import kit

// Letters appear on the slots of two answers.
Item {
    objectName: "HowToUseHint"
    anchors.fill: parent

    component Slot: Plate {
        property alias letter: shown.text
        property alias shown: shown
        width: 96
        height: 96
        radius: 20
        lip: 8
        color: Style.plum
        Label {
            id: shown
            width: parent.width
            height: parent.height - 8
            size: 60
            color: Style.white
            opacity: 0
        }
    }

    Icon {
        id: bulb
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        size: 120
        emoji: "💡"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 12
        Slot {
            id: h1
            letter: "H"
        }
        Slot {
        }
        Slot {
        }
        Slot {
            id: h2
            letter: "D"
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262
        spacing: 12
        Slot {
            id: k1
            letter: "K"
        }
        Slot {
        }
        Slot {
        }
        Slot {
        }
        Slot {
            id: k2
            letter: "E"
        }
    }

    Animator {
        Clip {
            name: "Loop"
            autoplay: true
            loop: true
            length: 2.4
            Track {
                target: bulb
                property: "scale"
                values: [1, 1.2, 1, 1]
                times: [0, 0.1, 0.2, 1]
            }
            Track {
                target: h1.shown
                property: "opacity"
                values: [0, 0, 1, 1]
                times: [0, 0.2, 0.3, 1]
            }
            Track {
                target: k1.shown
                property: "opacity"
                values: [0, 0, 1, 1]
                times: [0, 0.3, 0.4, 1]
            }
            Track {
                target: h2.shown
                property: "opacity"
                values: [0, 0, 1, 1]
                times: [0, 0.4, 0.5, 1]
            }
            Track {
                target: k2.shown
                property: "opacity"
                values: [0, 0, 1, 1]
                times: [0, 0.5, 0.6, 1]
            }
        }
        Clip {
            trigger: "Reset"
            length: 0.05
            next: "Loop"
        }
    }
}
