import QtQuick
import Zeil
import kit

// A finger swipes BAUM along a row of tiles; the letters light up one by one and the word pops up above.
Item {
    objectName: "HowToSwipe"
    anchors.fill: parent

    readonly property real step: 132
    readonly property real start: (width - 4 * step - 110) / 2
    readonly property color lit: Style.amber
    readonly property color plain: Style.cream

    Grid {
        id: upper
        x: start
        y: 170
        columns: 5
        spacing: 12
        Repeater {
            model: ["K", "E", "R", "Z", "E"]
            LetterTile {
                required property string modelData
                size: 120
                text: modelData
            }
        }
    }
    LetterTile {
        id: b
        x: start
        y: 302
        size: 120
        text: "B"
        color: plain
    }
    LetterTile {
        id: a
        x: start + step
        y: 302
        size: 120
        text: "A"
        color: plain
    }
    LetterTile {
        id: u
        x: start + 2 * step
        y: 302
        size: 120
        text: "U"
        color: plain
    }
    LetterTile {
        id: m
        x: start + 3 * step
        y: 302
        size: 120
        text: "M"
        color: plain
    }
    LetterTile {
        x: start + 4 * step
        y: 302
        size: 120
        text: "T"
    }
    Slab {
        id: word
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 300
        height: 100
        radius: Style.round
        color: Style.amber
        opacity: 0
        Label {
            anchors.fill: parent
            text: "BAUM"
            size: Style.largeText
        }
    }
    Icon {
        id: finger
        x: start + 40
        y: 380
        size: 130
        emoji: "👆"
    }

    Animator {
        Clip {
            name: "Loop"
            autoplay: true
            loop: true
            length: 3.2
            Track {
                target: finger
                property: "x"
                values: [start + 40, start + 40, start + 3 * step + 40, start + 3 * step + 40]
                times: [0, 0.1, 0.55, 1]
            }
            Track {
                target: finger
                property: "opacity"
                values: [0, 1, 1, 0, 0]
                times: [0, 0.08, 0.6, 0.7, 1]
            }
            Track {
                target: b
                property: "color"
                values: [plain, lit, lit, plain]
                times: [0, 0.12, 0.75, 0.8]
            }
            Track {
                target: a
                property: "color"
                values: [plain, plain, lit, lit, plain]
                times: [0, 0.24, 0.26, 0.75, 0.8]
            }
            Track {
                target: u
                property: "color"
                values: [plain, plain, lit, lit, plain]
                times: [0, 0.38, 0.4, 0.75, 0.8]
            }
            Track {
                target: m
                property: "color"
                values: [plain, plain, lit, lit, plain]
                times: [0, 0.52, 0.54, 0.75, 0.8]
            }
            Track {
                target: word
                property: "opacity"
                values: [0, 0, 1, 1, 0]
                times: [0, 0.58, 0.64, 0.9, 1]
            }
            Track {
                target: word
                property: "scale"
                values: [0.6, 0.6, 1.15, 1, 1]
                times: [0, 0.58, 0.66, 0.72, 1]
            }
        }
        Clip {
            trigger: "Reset"
            length: 0.05
            next: "Loop"
        }
    }
}
