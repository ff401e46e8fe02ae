import QtQuick
import kit

// The letter on a TileFace.
Label {
    y: 2
    width: 98
    height: 81
    size: 58
    fontSizeMode: Text.FixedSize
}
