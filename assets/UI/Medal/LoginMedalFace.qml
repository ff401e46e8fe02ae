import QtQuick
import Zeil
import kit

// The login medal, with the number of days that it stands for.
Item {
    id: face

    property string art
    property int size: 160

    width: size
    height: size
    anchors.centerIn: parent

    UILoginMedal {
        text: days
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
    Label {
        id: days
        objectName: "Days"
        anchors.horizontalCenter: parent.horizontalCenter
        y: face.size * 0.52
        size: Math.max(34, face.size * 0.22)
        color: Style.ink
    }
}
