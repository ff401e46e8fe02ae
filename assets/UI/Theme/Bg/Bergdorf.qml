import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Bergdorf"
    sizing: Picture.Crop
    opaque: true
}
