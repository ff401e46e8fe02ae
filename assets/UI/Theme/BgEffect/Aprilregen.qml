import QtQuick
import "../Effect"

// The moving decoration of the theme "Aprilregen".
Item {
    anchors.fill: parent

    Falling {
        color: "#DDE8F5"
        size: 4
        stretch: 9
        roundness: 0
        seconds: 2.2
        sway: 0
        count: 12
        fade: 0.5
    }
}
