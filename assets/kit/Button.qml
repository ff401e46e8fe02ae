import QtQuick

// A pill with a text and perhaps an icon. Green is for a page's one main action; others are amber, plum or sand.
Pressable {
    id: button

    property alias text: caption.text
    property alias textId: caption.textId
    property alias label: caption
    property alias icon: picture.source
    property alias image: picture
    property int size: height < 140 ? Style.text + 4 : Style.titleText
    property color color: Style.green

    implicitWidth: Math.max(height * 3.4, metrics.advanceWidth + iconRoom + 2 * Style.margin + Style.gap)
    implicitHeight: 156

    readonly property real iconRoom: picture.visible ? picture.width + row.spacing : 0

    TextMetrics {
        id: metrics
        font: caption.font
        text: caption.text
    }
    Plate {
        id: face
        anchors.fill: parent
        radius: Style.round
        color: button.interactable ? button.color : Style.stone
    }
    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        height: button.height - face.lip
        spacing: Style.smallGap

        Icon {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            size: button.size * 1.2
            visible: source !== ""
        }
        Label {
            id: caption
            width: Math.min(metrics.advanceWidth + 2, button.width - button.iconRoom - button.height * 0.4)
            height: row.height
            size: button.size
            color: Style.textOn(face.color)
        }
    }
}
