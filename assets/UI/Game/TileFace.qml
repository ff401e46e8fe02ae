import QtQuick
import kit

// The plate of a board tile, in a slot of 98 x 92.
Plate {
    x: 3
    y: 2
    width: 92
    height: 88
    radius: 18
    lip: 7
}
