import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Abendsee"
    sizing: Picture.Crop
    opaque: true
}
