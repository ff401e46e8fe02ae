import QtQuick
import Zeil
import kit

// The spyglass passes over a word and lights its tiles one after another.
Item {
    objectName: "HowToUseSpyglass"
    anchors.fill: parent

    readonly property real step: 150
    readonly property real start: (width - 3 * step - 120) / 2

    LetterTile {
        id: a
        x: start
        y: 200
        text: "H"
    }
    LetterTile {
        id: b
        x: start + step
        y: 200
        text: "A"
    }
    LetterTile {
        id: c
        x: start + 2 * step
        y: 200
        text: "U"
    }
    LetterTile {
        id: d
        x: start + 3 * step
        y: 200
        text: "S"
    }
    Icon {
        id: glass
        x: start
        y: 40
        size: 140
        emoji: "🔍"
    }

    Animator {
        Clip {
            name: "Loop"
            autoplay: true
            loop: true
            length: 2.8
            Track {
                target: glass
                property: "x"
                values: [start, start, start + 3 * step, start + 3 * step]
                times: [0, 0.1, 0.7, 1]
            }
            Track {
                target: a
                property: "color"
                values: [Style.cream, Style.amber, Style.amber, Style.cream]
                times: [0, 0.12, 0.9, 1]
            }
            Track {
                target: b
                property: "color"
                values: [Style.cream, Style.cream, Style.amber, Style.amber, Style.cream]
                times: [0, 0.3, 0.32, 0.9, 1]
            }
            Track {
                target: c
                property: "color"
                values: [Style.cream, Style.cream, Style.amber, Style.amber, Style.cream]
                times: [0, 0.5, 0.52, 0.9, 1]
            }
            Track {
                target: d
                property: "color"
                values: [Style.cream, Style.cream, Style.amber, Style.amber, Style.cream]
                times: [0, 0.68, 0.7, 0.9, 1]
            }
        }
        Clip {
            trigger: "Reset"
            length: 0.05
            next: "Loop"
        }
    }
}
