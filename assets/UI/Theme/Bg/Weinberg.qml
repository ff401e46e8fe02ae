import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Weinberg"
    sizing: Picture.Crop
    opaque: true
}
