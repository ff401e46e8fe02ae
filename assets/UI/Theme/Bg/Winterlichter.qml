import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Winterlichter"
    sizing: Picture.Crop
    opaque: true
}
