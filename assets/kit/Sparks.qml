import QtQuick
import Zeil

// A short golden burst.
Emitter {
    colors: [Style.amber, Style.gold, Style.white]
    burst: 16
    particleSize: 56
    speed: 700
    drag: 3.5
    spin: 200
}
