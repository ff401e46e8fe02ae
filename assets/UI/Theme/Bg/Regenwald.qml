import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Regenwald"
    sizing: Picture.Crop
    opaque: true
}
