import QtQuick
import Zeil

// One line of text, given as `text` or as `textId`. With a width of its own it shrinks to fit.
Text {
    property int textId: 0
    // Kept by the code that sets the text of a text id: the looked-up text, its parameters, and whether the label
    // shows it again each time it is shown.
    property string nativeString: ""
    property var textParams: []
    property bool refreshOnShow: false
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
