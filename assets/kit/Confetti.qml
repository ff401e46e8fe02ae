import QtQuick
import Zeil

// A fountain of paper, for what the player has achieved.
Emitter {
    sources: ["kit/art/confetti", "kit/art/confetti", "kit/art/dot", "kit/art/star"]
    colors: [Style.amber, Style.red, Style.green, Style.blue, Style.gold, Style.white]
    burst: 48
    life: 2
    particleSize: 44
    endScale: 0.9
    speed: 2200
    variation: 0.55
    spread: 110
    gravity: 1500
    drag: 2
    spin: 500
}
