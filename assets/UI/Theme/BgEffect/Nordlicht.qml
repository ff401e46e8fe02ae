import QtQuick
import "../Effect"

// The moving decoration of the theme "Nordlicht".
Item {
    anchors.fill: parent

    Glow {
        color: "#5CF2B5"
        upper: 0.14
        strength: 0.3
        rate: 12
    }
    Twinkle {
        color: "#FFFFFF"
        lower: 0.4
        count: 11
    }
}
