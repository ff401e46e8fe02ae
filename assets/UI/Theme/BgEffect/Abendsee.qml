import QtQuick
import "../Effect"

// The moving decoration of the theme "Abendsee".
Item {
    anchors.fill: parent

    Twinkle {
        color: "#FFFFFF"
        lower: 0.45
    }
}
