import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Sommerstrand"
    sizing: Picture.Crop
    opaque: true
}
