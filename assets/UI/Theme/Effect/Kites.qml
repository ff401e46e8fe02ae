import QtQuick

// Kites on their strings, swaying in the wind.
// One clock moves them all, and they take a new place only `rate` times a second, so that a still page draws few
// frames.
Item {
    id: field

    property int count: 3
    property var colors: ["#F5A623", "#E86FA8", "#7FB5F0"]
    property real size: 42
    property real upper: 0.55
    property int rate: 24

    property real clock  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate) / rate

    anchors.fill: parent

    // An hour, and then each kite leaps once to where its sway starts again.
    NumberAnimation on clock { from: 0; to: 3600; duration: 3600 * 1000; loops: Animation.Infinite; running: true }

    Repeater {
        model: field.count

        Item {
            id: flier

            required property int index
            readonly property real swaySeconds: 5.2 + index * 0.7  // from one side to the other
            readonly property real bobSeconds: 2.3 + index * 0.4   // from the top to the bottom

            // 160 to either side, and from 70 above its place to 50 below it.
            x: field.width * (0.5 + 0.3 * (index - (field.count - 1) / 2)) + 160 * Math.sin(Math.PI * field.tick / swaySeconds)
            y: field.height * (field.upper + 0.06 * index) - 10 - 60 * Math.cos(Math.PI * field.tick / bobSeconds)
            width: field.size
            height: field.size

            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 1.6; height: width; rotation: 45
                color: field.colors[flier.index % field.colors.length]; antialiasing: true
            }
            Rectangle {
                x: parent.width / 2; y: parent.height; width: 3; height: 260; color: "#FFFFFF"; opacity: 0.7
            }
        }
    }
}
