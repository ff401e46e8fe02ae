import QtQuick
import Zeil
import kit
import common

// Darkens all but a cut-out, which the page moves onto the home page's tournament entry.
Page {
    UIGuideTourStart { button: join; offsetRoot: hole }

    Panel {
        Item {
            // Four dark sheets around the hole, much larger than the screen, so that the page may move freely.
            id: hole
            objectName: "Shadow"
            anchors.centerIn: parent
            width: 260
            height: 260

            readonly property color dark: Qt.rgba(0.07, 0.08, 0.18, 0.72)
            Rectangle { x: -3000; y: -3000; width: 6260; height: 3000; color: hole.dark }
            Rectangle { x: -3000; y: hole.height; width: 6260; height: 3000; color: hole.dark }
            Rectangle { x: -3000; y: 0; width: 3000; height: hole.height; color: hole.dark }
            Rectangle { x: hole.width; y: 0; width: 3000; height: hole.height; color: hole.dark }
            Slab {
                anchors.fill: parent
                radius: 10  // square, like the cut-out
                color: "transparent"
                borderColor: Style.amber
                borderWidth: 12
            }

            GuideTip {
                y: hole.height + 60
                textId: 114170
                Button { id: join; objectName: "Button"; anchors.horizontalCenter: parent.horizontalCenter; textId: 114171 }
            }
        }
    }
}
