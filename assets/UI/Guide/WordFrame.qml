import QtQuick
import Zeil
import kit

// An amber frame that fits itself over the tiles of a word; the four cells name the word's first and last tile.
Item {
    id: frame

    property alias startX: fit.wordStartCellX
    property alias startY: fit.wordStartCellY
    property alias endX: fit.wordEndCellX
    property alias endY: fit.wordEndCellY
    // The hand moves down a vertical word, else to the right.
    property bool vertical: false
    property alias hand: hand

    width: 300
    height: 150

    UIGuideSwipeWord {
        id: fit
    }

    Slab {
        id: glow
        anchors.fill: parent
        anchors.margins: -30
        radius: Style.radius + 24
        color: Qt.rgba(1, 0.71, 0.15, 0.22)
    }
    Slab {
        anchors.fill: parent
        anchors.margins: -14
        radius: Style.radius
        color: "transparent"
        borderColor: Style.amber
        borderWidth: 12
    }
    Hand {
        id: hand
    }

    Animator {
        Clip {
            autoplay: true
            loop: true
            length: 1.6
            Track {
                target: hand
                property: "x"
                times: [0, 0.15, 0.75, 1]
                values: frame.vertical ? [frame.width / 2, frame.width / 2, frame.width / 2, frame.width / 2] : [0, 0, frame.width, frame.width]
            }
            Track {
                target: hand
                property: "y"
                times: [0, 0.15, 0.75, 1]
                values: frame.vertical ? [0, 0, frame.height, frame.height] : [frame.height / 2, frame.height / 2, frame.height / 2, frame.height / 2]
            }
            Track {
                target: hand
                property: "opacity"
                values: [0, 1, 1, 0]
                times: [0, 0.15, 0.8, 1]
            }
            Track {
                target: glow
                property: "opacity"
                values: [0.5, 1, 0.5]
                times: [0, 0.5, 1]
            }
        }
    }
}
