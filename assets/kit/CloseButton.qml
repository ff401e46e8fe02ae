import QtQuick

// The cross at a dialog's corner.
Pressable {
    objectName: "CloseButton"

    Plate {
        anchors.fill: parent
        anchors.margins: 10
        radius: Style.round
        lip: 8
        color: Style.red
    }
    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: 54
        glyph: "close"
    }
}
