import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Sternschnuppe"
    sizing: Picture.Crop
    opaque: true
}
