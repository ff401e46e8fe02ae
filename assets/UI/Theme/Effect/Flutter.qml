import QtQuick
import Zeil

// A few butterflies that wander above the ground in short flights with pauses.
// One clock beats all their wings, and they move and flap only `rate` times a second, so that a still page draws few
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
    // The wings close to 0.4 of their size in 0.18 s and open again as fast.
    readonly property real wings: 0.4 + 0.6 * Math.abs(tick % 0.36 / 0.18 - 1)

    anchors.fill: parent

    NumberAnimation on clock  {
        from: 0
        to: 3600
        duration: 3600 * 1000
        loops: Animation.Infinite
        running: true
    }

    Repeater {
        model: field.count

        Item {
            id: flier

            required property int index

            anchors.fill: parent  // ButterFly keeps its flights within a box around the middle of this

            // ButterFly flies this a frame at a time. It draws nothing: the butterfly follows it `rate` times a second.
            Item {
                id: course

                x: field.width * (0.2 + 0.3 * flier.index)
                y: field.height * (field.upper + 0.06 * flier.index)
                width: field.size
                height: field.size

                ButterFly {
                }
            }

            Item {
                // Read through a call, which makes no binding to the course's every step.
                x: field.tick, course.mapToItem(flier, 0, 0).x
                y: field.tick, course.mapToItem(flier, 0, 0).y
                width: field.size
                height: field.size

                Rectangle {
                    x: 0
                    y: 0
                    width: parent.width * 0.5
                    height: parent.height * 0.7
                    radius: width / 2
                    color: field.colors[flier.index % field.colors.length]
                    antialiasing: true
                    scale: field.wings
                }
                Rectangle {
                    x: parent.width * 0.5
                    y: 0
                    width: parent.width * 0.5
                    height: parent.height * 0.7
                    radius: width / 2
                    color: field.colors[flier.index % field.colors.length]
                    antialiasing: true
                    scale: field.wings
                }
            }
        }
    }
}
