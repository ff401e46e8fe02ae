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
    Item {
        id: beyond
        x: onFill.width
        width: bar.width - x
        height: bar.height
        clip: true

        Label { id: caption; x: -beyond.x; width: bar.width; height: bar.height; size: Style.smallText; color: Style.white }
    }
    // On the fill, the same text in a colour that reads there.
    Item {
        id: onFill
        width: fill.visible ? fill.x + fill.width : 0
        height: bar.height
        clip: true
        visible: caption.visible && caption.text !== ""

        Label {
            width: bar.width
            height: bar.height
            text: caption.text
            size: caption.size
            color: Style.textOn(fill.color)
        }
    }
}
