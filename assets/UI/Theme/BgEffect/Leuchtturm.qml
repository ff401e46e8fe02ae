import QtQuick
import "../Effect"

// The moving decoration of the theme "Leuchtturm".
Item {
    anchors.fill: parent

    Clouds {
        count: 2
    }
}
