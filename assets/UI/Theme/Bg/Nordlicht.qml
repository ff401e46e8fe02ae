import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Nordlicht"
    sizing: Picture.Crop
    opaque: true
}
