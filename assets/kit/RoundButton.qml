import QtQuick

// A cream disc with a pictogram, a `text` on a badge below it, and a red dot while it is `marked`.
Pressable {
    id: button

    property int size: 160
    property alias emoji: picture.emoji
    property alias icon: picture.source
    property alias image: picture
    property alias color: face.color
    property alias text: caption.text
    property alias textId: caption.textId
    property alias badge: caption
    property alias marked: mark.visible
    property alias dot: mark

    width: size
    height: size

    Plate {
        id: face
        anchors.fill: parent
        radius: Style.round
        lip: button.size * 0.04
    }
    Icon {
        id: picture
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: button.size * 0.58
    }
    Badge {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.size - 26
        visible: text !== ""
    }
    Dot {
        id: mark
        x: button.size * 0.72
        visible: false
    }
}
