import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Vulkaninsel"
    sizing: Picture.Crop
    opaque: true
}
