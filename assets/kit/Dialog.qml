import QtQuick
import Zeil

// A cream card in the middle of a panel, with a title. It stacks its children and is as high as they need; they
// centre themselves with `anchors.horizontalCenter`. Bind `titleLabel` and `closeButton` to the page's parts.
Plate {
    id: dialog

    default property alias content: column.data
    property alias title: ribbon.text
    property alias titleId: ribbon.textId
    property alias titleLabel: ribbon.label
    property alias closeButton: close
    property alias closable: close.visible
    property alias spacing: column.spacing
    property int padding: Style.margin

    anchors.centerIn: parent
    width: Style.dialogWidth
    height: column.y + column.height + Style.margin + Style.smallGap + lip
    radius: Style.largeRadius
    lip: 16

    TouchArea {
        anchors.fill: parent
    }
    Column {
        id: column
        x: dialog.padding
        y: ribbon.visible ? 116 : Style.margin + Style.gap
        width: dialog.width - 2 * dialog.padding
        spacing: Style.gap + 8
    }
    Ribbon {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: -64
        maxWidth: dialog.width - 220
        visible: text !== ""
    }
    CloseButton {
        id: close
        x: dialog.width - width + 22
        y: -38
    }
}
