import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Sonnenblume"
    sizing: Picture.Crop
    opaque: true
}
