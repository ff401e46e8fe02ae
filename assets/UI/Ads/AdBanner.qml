import QtQuick
import Zeil
import kit

// The desktop's stand-in for the banner: a strip at the bottom of the screen, plainly a placeholder.
Item {
    anchors.fill: parent

    Rectangle {
        objectName: "Strip"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        height: 150
        color: Style.night

        Label {
            anchors.centerIn: parent
            text: "Werbebanner (Platzhalter)"
            color: Style.stone
            size: Style.smallText
        }
    }
}
