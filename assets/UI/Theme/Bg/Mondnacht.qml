import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Mondnacht"
    sizing: Picture.Crop
    opaque: true
}
