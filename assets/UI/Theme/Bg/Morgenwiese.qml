import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Morgenwiese"
    sizing: Picture.Crop
    opaque: true
}
