import QtQuick

// Light text that stays readable straight on a landscape, the palest sky included: an ink outline and a shadow. A dark
// heading, as on a card, needs no outline.
Label {
    id: heading

    size: Style.titleText
    color: Style.white

    Repeater {
        model: heading.text !== "" && heading.textFormat === Text.PlainText && heading.color.hslLightness > 0.6 ? 8 : 0

        Label {
            required property int index
            readonly property real reach: Math.max(Style.outline, Math.round(heading.size / 24))

            z: -1
            x: Math.round(reach * Math.cos(index * Math.PI / 4))
            y: Math.round(reach * Math.sin(index * Math.PI / 4))
            width: heading.width
            height: heading.height
            text: heading.text
            font: heading.font
            minimumPixelSize: heading.minimumPixelSize
            fontSizeMode: heading.fontSizeMode
            wrapMode: heading.wrapMode
            horizontalAlignment: heading.horizontalAlignment
            verticalAlignment: heading.verticalAlignment
            color: Style.ink
        }
    }

    Label {
        z: -1
        y: heading.size / 16
        width: heading.width
        height: heading.height
        text: heading.textFormat === Text.PlainText ? heading.text : ""
        font: heading.font
        minimumPixelSize: heading.minimumPixelSize
        fontSizeMode: heading.fontSizeMode
        wrapMode: heading.wrapMode
        horizontalAlignment: heading.horizontalAlignment
        verticalAlignment: heading.verticalAlignment
        color: Style.glass
    }
}
