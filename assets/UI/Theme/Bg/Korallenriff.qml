import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Korallenriff"
    sizing: Picture.Crop
    opaque: true
}
