import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Frostmorgen"
    sizing: Picture.Crop
    opaque: true
}
