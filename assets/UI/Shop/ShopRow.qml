import QtQuick
import Zeil
import kit

// One row of the shop: a raised card as wide as the list. It waits out of sight until the page lets it in with the
// bool "On", one row after the other.
Plate {
    id: row

    width: parent ? parent.width : 800
    height: 200
    radius: Style.radius
    opacity: 0
    scale: 0.9

    Animator {
        Clip {
            name: "On"
            when: "On"
            length: Style.enterTime
            Track {
                property: "opacity"
                values: [0, 1]
                times: [0, 0.6]
            }
            Track {
                property: "scale"
                values: [0.9, 1]
                easing: Easing.OutBack
            }
        }
    }
}
