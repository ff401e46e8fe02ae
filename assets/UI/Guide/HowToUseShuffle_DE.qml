import QtQuick
import Zeil
import kit

// Four tiles trade places under the shuffle's swirl.
Item {
    objectName: "HowToUseShuffle"
    anchors.fill: parent

    readonly property real step: 150
    readonly property real left: (width - 3 * step - 120) / 2

    LetterTile { id: a; x: left; y: 150; text: "T" }
    LetterTile { id: b; x: left + step; y: 150; text: "R" }
    LetterTile { id: c; x: left + 2 * step; y: 150; text: "O" }
    LetterTile { id: d; x: left + 3 * step; y: 150; text: "W" }
    Icon { id: swirl; anchors.horizontalCenter: parent.horizontalCenter; y: 0; size: 130; emoji: "🌀" }

    Animator {
        Clip {
            name: "Loop"; autoplay: true; loop: true; length: 2.4
            Track { target: swirl; property: "rotation"; values: [0, 0, 360, 360]; times: [0, 0.2, 0.6, 1] }
            Track { target: a; property: "x"; values: [left, left, left + 3 * step, left + 3 * step]; times: [0, 0.25, 0.55, 1] }
            Track { target: d; property: "x"; values: [left + 3 * step, left + 3 * step, left, left]; times: [0, 0.25, 0.55, 1] }
            Track { target: b; property: "x"; values: [left + step, left + step, left + 2 * step, left + 2 * step]; times: [0, 0.3, 0.6, 1] }
            Track { target: c; property: "x"; values: [left + 2 * step, left + 2 * step, left + step, left + step]; times: [0, 0.3, 0.6, 1] }
        }
        Clip { trigger: "Reset"; length: 0.05; next: "Loop" }
    }
}
