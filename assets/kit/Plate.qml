import QtQuick
import Zeil

// A raised slab with a lip.
Slab {
    color: Style.cream
    radius: Style.radius
    lip: Style.lip
    sheen: color.hslLightness > 0.85 ? 0.9 : 0.12
}
