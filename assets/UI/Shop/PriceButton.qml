import QtQuick
import Zeil
import kit

// The green price button of a shop row. Its label is the part "Price".
Button {
    width: 260
    height: Style.touch
    label.objectName: "Price"
}
