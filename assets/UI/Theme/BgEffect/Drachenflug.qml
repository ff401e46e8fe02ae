import QtQuick
import "../Effect"

// The moving decoration of the theme "Drachenflug".
Item {
    anchors.fill: parent

    Kites {
        count: 2
        size: 40
        colors: ["#E5484D", "#FFB627", "#6D4A94"]
    }
}
