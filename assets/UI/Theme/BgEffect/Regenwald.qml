import QtQuick
import "../Effect"

// The moving decoration of the theme "Regenwald".
Item {
    anchors.fill: parent

    Twinkle {
        color: "#FFF59A"
        size: 12
        upper: 0.55
        lower: 0.95
        wander: 40
        count: 17
    }
}
