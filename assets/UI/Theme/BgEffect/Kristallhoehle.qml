import QtQuick
import "../Effect"

// The moving decoration of the theme "Kristallhöhle".
Item {
    anchors.fill: parent

    Twinkle {
        color: "#D9C6FF"
        size: 12
        upper: 0.3
        lower: 0.9
        count: 24
    }
}
