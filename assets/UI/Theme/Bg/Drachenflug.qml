import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Drachenflug"
    sizing: Picture.Crop
    opaque: true
}
