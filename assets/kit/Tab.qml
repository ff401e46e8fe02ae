import QtQuick

// One choice of a TabBar.
Checkable {
    id: tab

    property alias text: caption.text
    property alias textId: caption.textId
    property alias marked: mark.visible
    property alias dot: mark
    property alias label: caption
    property alias plateColor: plate.color

    width: (parent as TabRow).tabWidth
    group: (parent as TabRow).group

    Plate {
        id: plate
        anchors.fill: parent
        anchors.margins: 8
        radius: Style.round
        lip: 8
        color: Style.amber
        visible: tab.isOn
    }
    Label {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: Style.gap
        anchors.rightMargin: Style.gap
        anchors.bottomMargin: 6
        color: tab.isOn ? Style.ink : Style.softInk
    }
    Dot {
        id: mark
        x: tab.width - width - 8
        visible: false
    }
}
