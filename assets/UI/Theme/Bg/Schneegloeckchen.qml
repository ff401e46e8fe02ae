import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Schneegloeckchen"
    sizing: Picture.Crop
    opaque: true
}
