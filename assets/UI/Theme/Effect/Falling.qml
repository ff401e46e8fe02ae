import QtQuick
import Zeil

// Small things that drift down (or, with a negative `fall`, up) the screen in a gentle sway, each on its own beat.
// They move on the game's beat, `rate` times a second at most: they move slowly, and a still page then draws only
// on the beat.
Item {
    id: field

    property int count: 24
    property color color: "white"
    property real size: 16
    property real stretch: 1      // height against width: petals and rain are not round
    property real roundness: 0.5  // of the shorter side
    property real fall: 1         // screens per cycle, negative rises
    property real seconds: 14
    property real sway: 60
    property real spin: 0
    property real fade: 0.85
    property int rate: 24

    readonly property real clock: beat.time  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate + 0.001) / rate

    anchors.fill: parent

    Beat {
        id: beat
    }

    Repeater {
        model: field.count

        Item {
            id: flake

            required property int index
            readonly property real share: ((index * 7919) % 97) / 97
            readonly property real scaleBy: 0.6 + ((index * 31) % 10) / 12
            readonly property real fallSeconds: field.seconds * (0.75 + share * 0.5)
            readonly property real swaySeconds: 2.6 + index * 0.09  // from one side to the other
            readonly property real spinSeconds: 9 + index * 0.3
            readonly property real travel: field.height + 120

            x: ((index * 379) % 1000) / 1000 * field.width
            y: {
                const along = (field.tick / fallSeconds + share) % 1 * travel;
                return field.fall > 0 ? along - 60 : field.height + 60 - along;
            }
            width: field.size * scaleBy
            height: width * field.stretch
            opacity: field.fade
            rotation: field.spin !== 0 ? field.tick / spinSeconds % 1 * 360 : 0

            Rectangle {
                x: -field.sway * Math.cos(Math.PI * field.tick / flake.swaySeconds)
                width: parent.width
                height: parent.height
                radius: Math.min(width, height) * field.roundness
                color: field.color
                antialiasing: true
            }
        }
    }
}
