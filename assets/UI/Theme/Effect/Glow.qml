import QtQuick
import Zeil

// A wide band of light that breathes slowly: the aurora, or mist over a moor.
// It changes on the game's beat, `rate` times a second at most, so that a still page draws only on the beat.
Item {
    id: band

    property color color: "#5CF2B5"
    property real upper: 0.15
    property real thickness: 0.18
    property real strength: 0.35
    property int rate: 24

    readonly property real clock: beat.time  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate + 0.001) / rate

    anchors.fill: parent

    Beat {
        id: beat
    }

    Rectangle {
        // It brightens for 4.2 s and dims for as long, and drifts from side to side in 18 s.
        x: -100 - 60 * Math.cos(Math.PI * band.tick / 9)
        y: band.height * band.upper
        width: band.width + 200
        height: band.height * band.thickness
        radius: height / 2
        color: band.color
        antialiasing: true
        opacity: band.strength * (0.65 - 0.35 * Math.cos(Math.PI * band.tick / 4.2))
    }
}
