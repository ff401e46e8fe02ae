import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Wuestenglut"
    sizing: Picture.Crop
    opaque: true
}
