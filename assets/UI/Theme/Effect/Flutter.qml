import QtQuick
import Zeil

// A few butterflies that wander above the ground in short flights with pauses.
Item {
    id: field

    property int count: 3
    property var colors: ["#F5A623", "#E86FA8", "#7FB5F0"]
    property real size: 42
    property real upper: 0.55

    anchors.fill: parent

    Repeater {
        model: field.count

        Item {
            id: flier

            required property int index

            x: field.width * (0.2 + 0.3 * index)
            y: field.height * (field.upper + 0.06 * index)
            width: field.size
            height: field.size

            Rectangle {
                x: 0; y: 0; width: parent.width * 0.5; height: parent.height * 0.7
                radius: width / 2; color: field.colors[flier.index % field.colors.length]; antialiasing: true
                SequentialAnimation on scale { loops: Animation.Infinite; NumberAnimation { to: 0.4; duration: 180 } NumberAnimation { to: 1; duration: 180 } }
            }
            Rectangle {
                x: parent.width * 0.5; y: 0; width: parent.width * 0.5; height: parent.height * 0.7
                radius: width / 2; color: field.colors[flier.index % field.colors.length]; antialiasing: true
                SequentialAnimation on scale { loops: Animation.Infinite; NumberAnimation { to: 0.4; duration: 180 } NumberAnimation { to: 1; duration: 180 } }
            }

            ButterFly {}
        }
    }
}
