import QtQuick
import "../Effect"

// The moving decoration of the theme "Weinberg".
Item {
    anchors.fill: parent

    Falling {
        color: "#E0823A"
        size: 26
        stretch: 0.55
        roundness: 0.35
        seconds: 15
        spin: 1
        count: 12
    }
}
