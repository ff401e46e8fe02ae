import QtQuick
import Zeil
import kit

// The icon that drifts over the level and offers a free prop for a video.
Item {
    id: root
    width: 200
    height: 200
    x: 60
    y: 700

    Item {
        objectName: "WatchButton_Pos"
        anchors.fill: parent

        Pressable {
            objectName: "WatchButton_A"
            anchors.fill: parent
            Icon {
                anchors.centerIn: parent
                size: 150
                emoji: "🐝"
            }
            Icon {
                x: 120
                y: 0
                size: 70
                glyph: "video"
                color: Style.white
            }
        }
        SequentialAnimation on y  {
            loops: Animation.Infinite
            NumberAnimation {
                from: 0
                to: -30
                duration: 900
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                from: -30
                to: 0
                duration: 900
                easing.type: Easing.InOutQuad
            }
        }
    }
}
