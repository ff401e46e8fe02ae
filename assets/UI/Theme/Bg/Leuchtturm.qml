import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Leuchtturm"
    sizing: Picture.Crop
    opaque: true
}
