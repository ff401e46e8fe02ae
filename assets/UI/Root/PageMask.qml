import QtQuick
import Zeil

// Dims what lies under a page, and keeps touches from it. The page sets the opacity.
TouchArea {
    objectName: "Mask"
    anchors.fill: parent
    opacity: 0
    silent: true

    Rectangle {
        anchors.fill: parent
        color: "#12142E"
    }
}
