import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Nebelmoor"
    sizing: Picture.Crop
    opaque: true
}
