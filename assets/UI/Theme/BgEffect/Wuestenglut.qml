import QtQuick
import "../Effect"

// The moving decoration of the theme "Wüstenglut".
Item {
    anchors.fill: parent

    Falling {
        color: "#FFF1D6"
        size: 8
        fall: -1
        seconds: 26
        sway: 120
        count: 18
        fade: 0.5
    }
}
