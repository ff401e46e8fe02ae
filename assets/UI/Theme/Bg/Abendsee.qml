import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/MapBg/Abendsee"
    sizing: Picture.Crop
    opaque: true
}
