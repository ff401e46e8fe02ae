import QtQuick
import Zeil

// A few butterflies that wander above the ground in short flights with pauses.
// One clock beats all their wings, which move only `rate` times a second, so that a still page draws few frames.
Item {
    id: field

    property int count: 3
    property var colors: ["#F5A623", "#E86FA8", "#7FB5F0"]
    property real size: 42
    property real upper: 0.55
    property int rate: 24

    property real clock  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate) / rate
    // The wings close to 0.4 of their size in 0.18 s and open again as fast.
    readonly property real wings: 0.4 + 0.6 * Math.abs(tick % 0.36 / 0.18 - 1)

    anchors.fill: parent

    NumberAnimation on clock { from: 0; to: 3600; duration: 3600 * 1000; loops: Animation.Infinite; running: true }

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
                scale: field.wings
            }
            Rectangle {
                x: parent.width * 0.5; y: 0; width: parent.width * 0.5; height: parent.height * 0.7
                radius: width / 2; color: field.colors[flier.index % field.colors.length]; antialiasing: true
                scale: field.wings
            }

            ButterFly {}
        }
    }
}
