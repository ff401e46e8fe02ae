import QtQuick
import Zeil

// A flat field on a dialog. On a landscape, give it `color: Style.glass`.
Slab {
    color: Style.sand
    radius: Style.radius
}
