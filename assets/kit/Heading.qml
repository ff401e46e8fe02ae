import QtQuick

// Light text that stays readable straight on a landscape.
Label {
    id: heading

    size: Style.titleText
    color: Style.white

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
