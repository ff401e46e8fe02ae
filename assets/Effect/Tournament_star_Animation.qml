import QtQuick
import kit

// A tournament star on its way to the tournament entry.
Item {
    Icon {
        anchors.centerIn: parent
        size: 110
        glyph: "glow"
        color: Style.gold
        opacity: 0.7
    }
    Icon {
        anchors.centerIn: parent
        size: 72
        glyph: "star"
        color: Style.amber
    }
}
