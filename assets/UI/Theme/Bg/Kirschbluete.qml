import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Kirschbluete"
    sizing: Picture.Crop
    opaque: true
}
