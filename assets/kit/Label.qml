import QtQuick
import Zeil

// One line of text, given as `text` or as `textId`. With a width of its own it shrinks to fit.
Text {
    property int textId: 0
    property int size: Style.text

    text: textId ? Texts.item(textId) : ""
    textFormat: Text.PlainText
    color: Style.ink
    linkColor: Style.blue
    font.family: Style.fontFamily
    font.weight: Font.ExtraBold
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(size, 26)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
