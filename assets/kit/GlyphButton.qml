import QtQuick

// A control glyph ("back", "next", "menu", "info" ...) on a disc of glass or of a colour.
Pressable {
    property alias glyph: picture.glyph
    property alias color: face.color

    Card {
        id: face
        anchors.fill: parent
        anchors.margins: 4
        radius: Style.round
        color: Style.glass
    }
    Icon {
        id: picture
        anchors.centerIn: parent
        size: parent.width * 0.56
        color: Style.textOn(face.color)
        opacity: parent.interactable ? 1 : 0.35
    }
}
