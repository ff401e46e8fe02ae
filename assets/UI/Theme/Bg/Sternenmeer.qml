import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Sternenmeer"
    sizing: Picture.Crop
    opaque: true
}
