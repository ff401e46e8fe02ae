import QtQuick
import Zeil
import kit

// Four tiles trade places under the shuffle's swirl.
Item {
    objectName: "HowToUseShuffle"
    anchors.fill: parent

    readonly property real step: 150
    readonly property real start: (width - 3 * step - 120) / 2

    LetterTile {
        id: a
        x: start
        y: 150
        text: "T"
    }
    LetterTile {
        id: b
        x: start + step
        y: 150
        text: "R"
    }
    LetterTile {
        id: c
        x: start + 2 * step
        y: 150
        text: "O"
    }
    LetterTile {
        id: d
        x: start + 3 * step
        y: 150
        text: "W"
    }
    Icon {
        id: swirl
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        size: 130
        emoji: "🌀"
    }

    Animator {
        Clip {
            name: "Loop"
            autoplay: true
            loop: true
            length: 2.4
            Track {
                target: swirl
                property: "rotation"
                values: [0, 0, 360, 360]
                times: [0, 0.2, 0.6, 1]
            }
            Track {
                target: a
                property: "x"
                values: [start, start, start + 3 * step, start + 3 * step]
                times: [0, 0.25, 0.55, 1]
            }
            Track {
                target: d
                property: "x"
                values: [start + 3 * step, start + 3 * step, start, start]
                times: [0, 0.25, 0.55, 1]
            }
            Track {
                target: b
                property: "x"
                values: [start + step, start + step, start + 2 * step, start + 2 * step]
                times: [0, 0.3, 0.6, 1]
            }
            // The pairs pass each other above and below.
            Track {
                target: a
                property: "y"
                values: [150, 150, 30, 150, 150]
                times: [0, 0.25, 0.4, 0.55, 1]
            }
            Track {
                target: d
                property: "y"
                values: [150, 150, 270, 150, 150]
                times: [0, 0.25, 0.4, 0.55, 1]
            }
            Track {
                target: b
                property: "y"
                values: [150, 150, 60, 150, 150]
                times: [0, 0.3, 0.45, 0.6, 1]
            }
            Track {
                target: c
                property: "y"
                values: [150, 150, 240, 150, 150]
                times: [0, 0.3, 0.45, 0.6, 1]
            }
            Track {
                target: c
                property: "x"
                values: [start + 2 * step, start + 2 * step, start + step, start + step]
                times: [0, 0.3, 0.6, 1]
            }
        }
        Clip {
            trigger: "Reset"
            length: 0.05
            next: "Loop"
        }
    }
}
