import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Aprilregen"
    sizing: Picture.Crop
    opaque: true
}
