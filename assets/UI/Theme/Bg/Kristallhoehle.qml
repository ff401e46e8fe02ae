import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Kristallhoehle"
    sizing: Picture.Crop
    opaque: true
}
