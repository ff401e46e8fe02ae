import QtQuick
import "../Effect"

// The moving decoration of the theme "Winterstille".
Item {
    anchors.fill: parent

    Falling {
        color: "#FFFFFF"
        size: 14
        seconds: 18
        count: 17
    }
}
