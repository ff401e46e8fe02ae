import QtQuick
import Zeil
import kit

// One row of the shop: a raised card as wide as the list.
Plate {
    width: parent ? parent.width : 800
    height: 200
    radius: Style.radius
}
