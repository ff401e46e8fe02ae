import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Winterstille"
    sizing: Picture.Crop
    opaque: true
}
