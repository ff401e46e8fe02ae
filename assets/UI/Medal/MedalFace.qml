import QtQuick
import Zeil

// A medal: the background of its level behind its picture. It keeps its size in any holder.
Item {
    id: face

    property string art
    property int size: 160

    width: size
    height: size
    anchors.centerIn: parent

    UIMedal {
    }

    Picture {
        objectName: "Bg"
        anchors.centerIn: parent
        width: face.size * 1.3
        height: width
    }
    Picture {
        objectName: "Art"
        anchors.fill: parent
        source: face.art
    }
}
