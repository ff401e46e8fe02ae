import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Lavendelfeld"
    sizing: Picture.Crop
    opaque: true
}
