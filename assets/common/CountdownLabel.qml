import QtQuick
import Zeil
import kit

// The time left, on a pill with a clock. Bind it to a `Ref<UICountDown>` part, and call `Show`.
Slab {
    id: pill

    property int size: Style.smallText
    property int finishTextId: 0

    width: row.width + size * 1.1
    height: size + 26
    radius: Style.round
    color: Style.ink
    opacity: time.visible ? 1 : 0

    UICountDown {
        timeText: time
        finishTextID: pill.finishTextId
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: pill.size * 0.3

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            size: pill.size
            glyph: "clock"
            color: time.color
        }
        Label {
            id: time
            objectName: "Time"
            size: pill.size
            color: Style.textOn(pill.color)
        }
    }
}
