import QtQuick
import Zeil

Picture {
    anchors.fill: parent
    source: "UI/Theme/Art/Tulpenmeer"
    sizing: Picture.Crop
    opaque: true
}
