import QtQuick
import Zeil

// A few butterflies that wander above the ground in short flights with pauses.
// Their wings beat and they move on the game's beat, `rate` times a second at most, so that a still page draws only
// on the beat.
Item {
    id: field

    property int count: 3
    property var colors: ["#F5A623", "#E86FA8", "#7FB5F0"]
    property real size: 42
    property real upper: 0.55
    property int rate: 24

    readonly property real clock: beat.time  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate + 0.001) / rate
    // The wings close to 0.4 of their size in 0.18 s and open again as fast.
    readonly property real wings: 0.4 + 0.6 * Math.abs(tick % 0.36 / 0.18 - 1)

    anchors.fill: parent

    Beat {
        id: beat
    }

    Repeater {
        model: field.count

        Item {
            id: flier

            required property int index

            anchors.fill: parent  // ButterFly keeps its flights within a box around the middle of this

            // ButterFly flies this on the beat. It draws nothing: the butterfly follows it `rate` times a second.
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
