import QtQuick
import Zeil

// Points of light that glow and fade in turn: stars, sparkles, fireflies (which also wander a little).
// They change on the game's beat, `rate` times a second at most, so that a still page draws only on the beat.
Item {
    id: field

    property int count: 26
    property color color: "white"
    property real size: 10
    property real upper: 0
    property real lower: 0.5  // of the height
    property real wander: 0
    property int rate: 24

    readonly property real clock: beat.time  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate + 0.001) / rate

    // From 0 to 1 over [0, 1], slow at both ends.
    function ease(along) {
        return (1 - Math.cos(Math.PI * along)) / 2;
    }

    anchors.fill: parent

    Beat {
        id: beat
    }

    Repeater {
        model: field.count

        Rectangle {
            id: spark

            required property int index
            readonly property real restSeconds: ((index * 433) % 2400) / 1000  // dim, before it glows again
            readonly property real beatSeconds: restSeconds + 3  // 1.4 s to glow, 1.6 s to fade
            readonly property real startSeconds: restSeconds + (index * 0.61) % 3  // none is dim at the start
            readonly property real wanderSeconds: 3 + index * 0.12  // from one side to the other

            x: {
                const start = ((index * 613) % 1000) / 1000 * field.width;
                return field.wander > 0 ? start - field.wander * Math.cos(Math.PI * field.tick / wanderSeconds) : start;
            }
            y: field.height * (field.upper + (field.lower - field.upper) * ((index * 271) % 1000) / 1000)
            width: field.size * (0.6 + (index % 5) / 6)
            height: width
            radius: width / 2
            color: field.color
            antialiasing: true
            opacity: {
                const along = (field.tick + startSeconds) % beatSeconds - restSeconds;
                if (along < 0)
                    return 0.15;
                return along < 1.4 ? 0.15 + 0.85 * field.ease(along / 1.4) : 1 - 0.85 * field.ease((along - 1.4) / 1.6);
            }
        }
    }
}
