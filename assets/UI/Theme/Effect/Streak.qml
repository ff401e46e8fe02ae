import QtQuick
import Zeil

// Now and then a shooting star crosses the upper sky.
// It moves on the game's beat, `rate` times a second at most, so that a still page draws only on the beat.
Item {
    id: sky

    property int rate: 24

    readonly property real clock: beat.time  // seconds, from 0
    readonly property real tick: Math.floor(clock * rate + 0.001) / rate
    // Into its flight, from 0 to 1, after a pause of 3.5 s; outside it the star is hidden and keeps still.
    readonly property real flight: Math.max(0, (tick % 4.4 - 3.5) / 0.9)

    anchors.fill: parent

    Beat {
        id: beat
    }

    Rectangle {
        x: sky.width * (0.15 + 0.55 * sky.flight)
        y: sky.height * (0.08 + 0.14 * sky.flight)
        width: 180
        height: 5
        radius: 2.5
        rotation: 25
        color: "#FFF6DA"
        antialiasing: true
        // Bright within the first 0.2 s, and gone after 0.7 s more.
        opacity: sky.flight < 2 / 9 ? sky.flight * 4.5 : Math.max(0, 1 - (sky.flight - 2 / 9) * 9 / 7)
        visible: sky.flight > 0
    }
}
