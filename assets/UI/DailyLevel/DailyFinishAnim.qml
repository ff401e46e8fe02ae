import QtQuick
import Zeil
import kit
import "../Daily"

// The star of the day that lands when a daily puzzle is solved. It goes away by itself.
Item {
    id: anim

    anchors.fill: parent

    SelfDestruct {
        seconds: 3.5
    }
    Rays {
        id: rays
        anchors.centerIn: parent
        size: 800
        opacity: 0
    }
    Icon {
        id: star
        anchors.centerIn: parent
        size: 320
        glyph: "star"
        color: Style.amber
        scale: 0
    }
    DayCell {
        id: day
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: star.bottom
        scale: star.scale
    }
    Animator {
        Clip {
            autoplay: true
            length: 3.1
            Track {
                target: star
                property: "scale"
                values: [0, 1.25, 1, 1, 0]
                times: [0, 0.15, 0.25, 0.85, 1]
            }
            Track {
                target: rays
                property: "opacity"
                values: [0, 0.6, 0.6, 0]
                times: [0, 0.2, 0.85, 1]
            }
        }
    }
}
