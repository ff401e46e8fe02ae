import QtQuick

// The plum title of a dialog or a section.
Plate {
    id: ribbon

    property alias text: caption.text
    property alias textId: caption.textId
    property alias label: caption
    property int maxWidth: 680

    width: Math.max(420, Math.min(metrics.advanceWidth + 2 * Style.margin + Style.gap, maxWidth))
    height: 138
    radius: Style.round
    color: Style.plum

    TextMetrics {
        id: metrics
        font: caption.font
        text: caption.text
    }
    Label {
        id: caption
        x: Style.gap
        width: ribbon.width - 2 * Style.gap
        height: ribbon.height - ribbon.lip
        size: Style.titleText
        color: Style.textOn(ribbon.color)
    }
}
