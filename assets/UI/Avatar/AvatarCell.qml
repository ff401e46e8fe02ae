import QtQuick
import kit

// One head icon or head frame on the avatar page: its art, a lock while it is locked, a tick while it is worn, and
// sparks while it is being unlocked.
Pressable {
    id: cell
    default property alias art: holder.data
    property alias choice: choiceMark
    width: 200
    height: 200

    Card {
        anchors.fill: parent
        color: Style.sand
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        objectName: "Lock"
        anchors.fill: parent
        radius: Style.radius
        color: "#66FFFFFF"
        visible: false
        Icon {
            anchors {
                right: parent.right
                bottom: parent.bottom
                margins: 10
            }
            size: 56
            emoji: "🔒"
        }
    }
    Dot {
        id: choiceMark
        objectName: "Choice"
        x: parent.width - width - 10
        y: 10
        color: Style.green
        visible: false
        Icon {
            anchors.centerIn: parent
            size: 36
            emoji: "✔️"
        }
    }
    Sparks {
        objectName: "Lock_A"
        anchors.fill: parent
        visible: false
    }
}
