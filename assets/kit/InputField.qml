import QtQuick

// One line that the player types into.
Card {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias editing: input.focus
    property alias placeholder: hint.text
    /// Shows dots in place of the letters, for a password.
    property bool secret: false

    signal editingFinished

    width: parent.width
    height: Style.touch
    color: Style.white
    borderWidth: 5
    borderColor: input.activeFocus ? Style.amber : Style.sand

    Label {
        id: hint
        anchors.fill: input
        color: Style.softInk
        visible: input.text === "" && !input.activeFocus
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: Style.gap
        anchors.rightMargin: Style.gap
        clip: true
        font: hint.font
        color: Style.ink
        selectionColor: Style.amber
        selectedTextColor: Style.ink
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        onEditingFinished: field.editingFinished()
    }
}
