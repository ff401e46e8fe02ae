import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Mittsommer"
    sizing: Picture.Crop
    opaque: true
}
