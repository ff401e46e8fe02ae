import QtQuick
import "../Effect"

// The moving decoration of the theme "Sonnenblume".
Item {
    anchors.fill: parent

    Clouds {
        count: 2
    }
}
