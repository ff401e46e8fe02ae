import QtQuick
import Zeil

// The red mark on something that waits for the player.
Slab {
    width: 44
    height: width
    radius: Style.round
    color: Style.red
    borderColor: Style.cream
    borderWidth: 4
}
