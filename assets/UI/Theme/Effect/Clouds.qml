import QtQuick
import Zeil

// A few soft clouds that cross the sky slowly, each at its own height and pace.
// They move on the game's beat, `rate` times a second at most, so that a still page draws only on the beat.
Item {
    id: sky

    property color color: "white"
    property real opacityOf: 0.8
    property int count: 3
    property real seconds: 70
    property int rate: 24

    readonly property real clock: beat.time  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate + 0.001) / rate

    anchors.fill: parent

    Beat {
        id: beat
    }

    Repeater {
        model: sky.count

        Item {
            id: cloud

            required property int index
            // Of three rows, from the top; fewer clouds leave out the top ones, which the page's header covers.
            readonly property int row: index + Math.max(0, 3 - sky.count)
            readonly property real crossSeconds: sky.seconds * (1 + row * 0.3)
            readonly property real travel: sky.width + width + 80
            readonly property real start: (0.45 + row * 0.17) % 1  // of the way, so that the sky is never empty

            // The odd rows blow from the right.
            x: {
                const along = (sky.tick / crossSeconds + start) % 1 * travel;
                return row % 2 ? sky.width + 40 - along : along - width - 40;
            }
            y: 140 + row * 230
            width: 320 - row * 40
            height: width * 0.45
            opacity: sky.opacityOf

            Rectangle {
                x: 0
                y: parent.height * 0.45
                width: parent.width
                height: parent.height * 0.55
                radius: height / 2
                color: sky.color
                antialiasing: true
            }
            Rectangle {
                x: parent.width * 0.18
                y: parent.height * 0.15
                width: parent.width * 0.38
                height: width
                radius: width / 2
                color: sky.color
                antialiasing: true
            }
            Rectangle {
                x: parent.width * 0.45
                y: 0
                width: parent.width * 0.42
                height: width
                radius: width / 2
                color: sky.color
                antialiasing: true
            }
        }
    }
}
