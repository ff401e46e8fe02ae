import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Maigloeckchen"
    sizing: Picture.Crop
    opaque: true
}
