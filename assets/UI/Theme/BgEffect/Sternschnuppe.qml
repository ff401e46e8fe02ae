import QtQuick
import "../Effect"

// The moving decoration of the theme "Sternschnuppe".
Item {
    anchors.fill: parent

    Twinkle {
        color: "#FFFFFF"
        lower: 0.5
        count: 30
    }
    Streak {
    }
}
