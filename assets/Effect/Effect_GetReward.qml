import QtQuick
import Zeil
import kit

// The lasting shine behind a prize.
Item {
    Rays {
        anchors.centerIn: parent
    }
    Emitter {
        anchors.centerIn: parent
        width: 320
        height: 320
        colors: [Style.amber, Style.gold, Style.white]
        rate: 6
        life: 1.2
        fadeIn: 0.4
        particleSize: 48
        speed: 30
        prewarm: true
    }
}
