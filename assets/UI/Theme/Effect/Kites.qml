import QtQuick
import Zeil

// Kites on their strings, swaying in the wind, each in a lane of its own within the open sky.
// They move on the game's beat, `rate` times a second at most, so that a still page draws only on the beat.
Item {
    id: field

    property int count: 3
    property var colors: ["#F5A623", "#E86FA8", "#7FB5F0"]
    property real size: 42
    property int rate: 24

    // The open sky, in which the whole kite stays: below the home page's header (its logo, chest and countdowns),
    // between its columns of entries, and above its lower part, which begins 840 above the bottom when the banner
    // shows. These are fixed distances from the edges, since the home page lays itself out that way at every size.
    property real skyTop: 740
    property real skyBottom: height - 860
    property real skyLeft: 230
    property real skyRight: width - 230
    // How far down the sky each kite flies, from 0 for the first to `lower` for the last.
    property real lower: 0.3

    readonly property real clock: beat.time  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate + 0.001) / rate

    // The diamond and the square that holds it.
    readonly property real side: size * 1.6
    readonly property real span: Math.ceil(side * Math.SQRT2)
    readonly property real lane: (skyRight - skyLeft) / count
    readonly property real bob: 50

    anchors.fill: parent

    Beat {
        id: beat
    }

    Repeater {
        model: field.count

        Item {
            id: flier

            required property int index
            readonly property real swaySeconds: 5.2 + index * 0.7  // from one side to the other
            readonly property real bobSeconds: 2.3 + index * 0.4   // from the top to the bottom
            // The room for its centre: the middle of its lane, and its height within the sky, bob included.
            readonly property real sway: Math.max(0, (field.lane - field.span) / 2)
            readonly property real highest: field.skyTop + field.span / 2 + field.bob
            readonly property real lowest: Math.max(highest, field.skyBottom - field.span / 2 - field.bob)
            readonly property real height0: highest + (lowest - highest) * field.lower * (field.count > 1 ? index / (field.count - 1) : 0)

            objectName: "Kite"
            x: field.skyLeft + field.lane * (index + 0.5) + sway * Math.sin(Math.PI * field.tick / swaySeconds) - width / 2
            y: height0 - field.bob * Math.cos(Math.PI * field.tick / bobSeconds) - height / 2
            width: field.span
            height: field.span

            Rectangle {
                anchors.centerIn: parent
                width: field.side
                height: width
                rotation: 45
                color: field.colors[flier.index % field.colors.length]
                antialiasing: true
            }
            Rectangle {
                x: parent.width / 2 - 1
                y: parent.height / 2 + field.side * 0.45
                width: 3
                height: 260
                color: "#FFFFFF"
                opacity: 0.7
            }
        }
    }
}
