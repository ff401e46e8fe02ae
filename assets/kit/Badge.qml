import QtQuick
import Zeil

// A short text on a pill: a count, a rank, the time left.
Slab {
    id: badge

    property alias text: caption.text
    property alias textId: caption.textId
    property alias size: caption.size
    property alias label: caption

    width: Math.max(height + 8, caption.width + 36)
    height: size + 22
    radius: Style.round
    color: Style.ink
    borderColor: Style.cream
    borderWidth: 4

    Label {
        id: caption
        anchors.centerIn: parent
        size: Style.smallText
        color: Style.textOn(badge.color)
    }
}
