import QtQuick
import Zeil
import kit

// The daily spyglass mark: a ring closes in on the tile, and leaves a green frame with a dot.
Item {
    width: 98
    height: 92

    Animator {
        Clip {
            autoplay: true
            length: 0.6
            Track {
                target: ring
                property: "scale"
                values: [1.8, 0.5]
                easing: Easing.InQuad
            }
            Track {
                target: ring
                property: "opacity"
                values: [0, 1, 0]
                times: [0, 0.7, 1]
            }
        }
    }
    Icon {
        id: ring
        anchors.centerIn: parent
        glyph: "ring"
        color: Style.green
        opacity: 0
    }
    Slab {
        objectName: "Image"
        x: 3
        y: 2
        width: 92
        height: 88
        radius: 18
        color: "transparent"
        borderColor: Style.green
        borderWidth: 5

        Slab {
            x: 68
            y: 9
            width: 15
            height: 15
            radius: Style.round
            color: Style.green
        }
        Sparks {
            anchors.fill: parent
            colors: [Style.green, Style.white]
            burst: 6
            particleSize: 28
            speed: 220
        }
    }
}
