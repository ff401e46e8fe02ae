import QtQuick

// The quiet second choice below a button.
Pressable {
    property alias text: caption.text
    property alias textId: caption.textId
    property alias label: caption
    property alias color: caption.color

    implicitWidth: caption.width + 2 * Style.gap

    Label {
        id: caption
        anchors.centerIn: parent
        color: Style.softInk
        font.underline: true
    }
}
