import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Kuerbisfeld"
    sizing: Picture.Crop
    opaque: true
}
