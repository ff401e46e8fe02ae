import QtQuick
import kit

// A frame-coin star on its way from the balance to the frame just bought.
Item {
    Icon {
        anchors.centerIn: parent
        size: 96
        glyph: "glow"
        color: Style.gold
        opacity: 0.7
    }
    Icon {
        anchors.centerIn: parent
        size: 60
        glyph: "star"
        color: Style.amber
    }
}
