import QtQuick
import kit

// A pointing hand whose fingertip lies on the item's position.
Item {
    width: 0
    height: 0

    Icon {
        x: -size * 0.38
        y: -size * 0.08
        size: 150
        emoji: "👆"
    }
}
