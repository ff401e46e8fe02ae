import QtQuick
import Zeil
import kit

// Darkens all but a square hole with an amber rim. The page moves itself until the hole lies over what the tutorial
// is about; four dark sheets, much larger than the screen, leave it free to move. Children go under the hole.
Item {
    id: hole

    default property alias content: below.data
    readonly property color dark: Qt.rgba(0.07, 0.08, 0.18, 0.72)

    objectName: "Shadow"
    anchors.centerIn: parent
    width: 260
    height: 260

    Rectangle {
        x: -3000
        y: -3000
        width: 6260
        height: 3000
        color: hole.dark
    }
    Rectangle {
        x: -3000
        y: hole.height
        width: 6260
        height: 3000
        color: hole.dark
    }
    Rectangle {
        x: -3000
        y: 0
        width: 3000
        height: hole.height
        color: hole.dark
    }
    Rectangle {
        x: hole.width
        y: 0
        width: 3000
        height: hole.height
        color: hole.dark
    }
    Slab {
        anchors.fill: parent
        radius: 10  // square, like the cut-out
        color: "transparent"
        borderColor: Style.amber
        borderWidth: 12
    }

    Item {
        id: below
        y: hole.height + 60
        width: hole.width
    }
}
