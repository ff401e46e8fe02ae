import QtQuick
import "../Effect"

// The moving decoration of the theme "Vulkaninsel".
Item {
    anchors.fill: parent

    Falling {
        color: "#FFB36B"
        size: 9
        fall: -1
        seconds: 9
        sway: 50
        count: 18
        fade: 0.8
    }
}
