import QtQuick
import Zeil
import kit
import common

// One of the wheel's eight prizes, upright at its place on the rim; slot 0 is the first clockwise from the top.
Item {
    id: slot

    required property int slotIndex
    property real radius: 300
    readonly property real angle: (slotIndex * 45 + 22.5) * Math.PI / 180

    x: parent.width / 2 + Math.sin(angle) * radius - width / 2
    y: parent.height / 2 - Math.cos(angle) * radius - height / 2
    width: 190
    height: 220
    rotation: slotIndex * 45 + 22.5

    UIWheelPropItem {
        index: slot.slotIndex
        prop: cell
        chipCompleteRoot: done
    }

    // The chips' badge sits under the prize, towards the hub, clear of the rim.
    RewardCell {
        id: cell
        width: 170
        anchors.horizontalCenter: parent.horizontalCenter
        color: "transparent"
        progressOffset: height + 32
    }
    Icon {
        id: done
        anchors.right: parent.right
        anchors.top: parent.top
        size: 56
        glyph: "check"
        color: Style.green
        visible: false
    }
}
