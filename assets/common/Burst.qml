import QtQuick
import Zeil
import kit

// A flash, a ring and sparks, which remove themselves.
Item {
    id: burst

    property color color: Style.gold
    property alias sparks: sparks

    SelfDestruct {
        seconds: 1.5
    }
    Icon {
        id: flash
        anchors.centerIn: parent
        size: 420
        glyph: "glow"
        color: burst.color
    }
    Icon {
        id: ring
        anchors.centerIn: parent
        size: 380
        glyph: "ring"
        color: burst.color
    }
    Sparks {
        id: sparks
        anchors.centerIn: parent
    }
    Animator {
        Clip {
            autoplay: true
            length: 0.5
            Track {
                target: flash
                property: "opacity"
                values: [0, 1, 0]
                times: [0, 0.15, 1]
            }
            Track {
                target: ring
                property: "scale"
                values: [0.2, 1]
                easing: Easing.OutCubic
            }
            Track {
                target: ring
                property: "opacity"
                values: [1, 0]
                easing: Easing.InQuad
            }
        }
    }
}
