import QtQuick
import "../Effect"

// The moving decoration of the theme "Bergdorf".
Item {
    anchors.fill: parent

    Clouds {
        count: 2
    }
}
