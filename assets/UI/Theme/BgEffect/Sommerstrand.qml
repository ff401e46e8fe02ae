import QtQuick
import "../Effect"

// The moving decoration of the theme "Sommerstrand".
Item {
    anchors.fill: parent

    Clouds {
        count: 2
    }
}
