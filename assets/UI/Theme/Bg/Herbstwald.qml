import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Herbstwald"
    sizing: Picture.Crop
    opaque: true
}
