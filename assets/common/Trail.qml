import QtQuick
import Zeil
import kit

// A golden light that leaves sparks behind when it is moved.
Item {
    Emitter {
        anchors.centerIn: parent
        colors: [Style.amber, Style.gold, Style.white]
        trail: true
        rate: 70
        life: 0.5
        particleSize: 48
        speed: 90
        spread: 360
    }
    Icon {
        anchors.centerIn: parent
        size: 170
        glyph: "glow"
        color: Style.gold
    }
    Icon {
        anchors.centerIn: parent
        size: 72
        glyph: "sparkle"
    }
}
