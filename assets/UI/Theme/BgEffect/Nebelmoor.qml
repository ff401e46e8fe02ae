import QtQuick
import "../Effect"

// The moving decoration of the theme "Nebelmoor".
Item {
    anchors.fill: parent

    Glow {
        color: "#FFFFFF"
        upper: 0.62
        thickness: 0.12
        strength: 0.35
    }
}
