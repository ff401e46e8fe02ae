import QtQuick
import Zeil
import kit

// The spyglass mark: a frame that breathes around a revealed tile.
Item {
    width: 98
    height: 92

    Animator {
        Clip {
            autoplay: true
            loop: true
            length: 1.4
            Track {
                target: frame
                property: "opacity"
                values: [1, 0.45, 1]
                easing: Easing.InOutSine
            }
        }
    }
    Slab {
        id: frame
        anchors.fill: parent
        radius: 21
        color: "transparent"
        borderColor: Style.white
        borderWidth: 5
    }
    Sparks {
        anchors.fill: parent
        burst: 5
        rate: 1.5
        particleSize: 26
        speed: 110
    }
}
