import QtQuick
import Zeil

// A bar that is filled to `value` (0 to 1), with a `text` on it if it is high enough for one.
Slab {
    id: bar

    property real value: 0
    property alias fillColor: fill.color
    property alias text: caption.text
    property alias label: caption

    width: 480
    height: 56
    radius: Style.round
    color: Style.ink

    Slab {
        id: fill
        x: 6
        y: 6
        width: Math.round(height + (bar.width - 12 - height) * Math.min(bar.value, 1))
        height: bar.height - 12
        visible: bar.value > 0
        radius: Style.round
        color: Style.amber
        sheen: 0.25
    }
    // One colour with an ink outline reads the same on the fill, beside it and where the fill's edge runs through a
    // digit; a text in two colours split at the edge does not.
    Label {
        id: caption
        anchors.fill: parent
        size: Style.smallText
        color: Style.white

        Repeater {
            model: caption.text !== "" ? 8 : 0

            Label {
                required property int index

                z: -1
                x: Math.round(Style.outline * Math.cos(index * Math.PI / 4))
                y: Math.round(Style.outline * Math.sin(index * Math.PI / 4))
                width: caption.width
                height: caption.height
                text: caption.text
                size: caption.size
                color: Style.ink
            }
        }
    }
}
