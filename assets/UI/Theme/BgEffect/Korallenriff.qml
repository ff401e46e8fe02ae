import QtQuick
import "../Effect"

// The moving decoration of the theme "Korallenriff".
Item {
    anchors.fill: parent

    Falling {
        color: "#BFF2FF"
        size: 18
        fall: -1
        seconds: 12
        sway: 30
        count: 18
        fade: 0.45
    }
}
