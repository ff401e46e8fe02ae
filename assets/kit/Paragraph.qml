import QtQuick

// Running text that wraps, as wide as its parent unless told otherwise.
Label {
    width: parent.width
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    font.weight: Font.Bold
}
