import QtQuick
import "../Effect"

// The moving decoration of the theme "Tulpenmeer".
Item {
    anchors.fill: parent

    Falling {
        color: "#F7B6CF"
        size: 22
        stretch: 0.6
        seconds: 16
        spin: 1
        count: 12
    }
}
