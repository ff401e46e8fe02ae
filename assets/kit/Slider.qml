import QtQuick
import Zeil

// A knob that the player drags between 0 and 1.
TouchArea {
    id: slider

    property real value: 0

    width: 560
    height: Style.touch
    onTouched: x => value = Math.max(0, Math.min((x - knob.width / 2) / (width - knob.width), 1))

    ProgressBar {
        anchors.centerIn: parent
        width: slider.width
        height: 40
        value: slider.value
    }
    Plate {
        id: knob
        x: slider.value * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 86
        radius: Style.round
        lip: 6
        color: Style.amber
    }
}
