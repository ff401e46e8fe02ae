import QtQuick
import Zeil

// A motif's landscape behind the pages. In a wide window it lies in the middle of a wider backdrop, and copies of it,
// mirrored at each seam, carry it on into the room beside the pages.
Item {
    id: landscape

    required property string source
    readonly property bool wide: width > middle.width

    anchors.fill: parent

    Picture {
        id: middle
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080  // the scene's
        height: parent.height
        source: landscape.source
        sizing: Picture.Crop
        opaque: true
    }
    Picture {
        id: left
        anchors.right: middle.left
        width: middle.width
        height: middle.height
        source: landscape.source
        sizing: Picture.Crop
        opaque: true
        mirror: true
        visible: landscape.wide
    }
    Picture {
        id: right
        anchors.left: middle.right
        width: middle.width
        height: middle.height
        source: landscape.source
        sizing: Picture.Crop
        opaque: true
        mirror: true
        visible: landscape.wide
    }
    Picture {
        anchors.right: left.left
        width: middle.width
        height: middle.height
        source: landscape.source
        sizing: Picture.Crop
        opaque: true
        visible: landscape.wide
    }
    Picture {
        anchors.left: right.right
        width: middle.width
        height: middle.height
        source: landscape.source
        sizing: Picture.Crop
        opaque: true
        visible: landscape.wide
    }
}
