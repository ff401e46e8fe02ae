import QtQuick
import Zeil

// A square picture: an `emoji`, a `glyph` of kit/art (white, so give it a colour), or any `source`.
Picture {
    property int size: 96
    property string emoji
    property string glyph

    width: size
    height: size
    source: emoji ? "emoji:" + emoji : glyph ? "kit/art/" + glyph : ""
}
