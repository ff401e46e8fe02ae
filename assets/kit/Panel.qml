import QtQuick
import Zeil

// The child of a page that holds all it shows, and eases in and out with the bool "On". A pop-up's panel pops; a
// `full` page's only fades.
Item {
    id: panel

    property bool full: false

    objectName: "Panel"
    anchors.fill: parent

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
                values: [panel.full ? 1 : 0.8, 1]
                easing: Easing.OutBack
            }
        }
        Clip {
            name: "Off"
            when: "!On"
            length: Style.leaveTime
            Track {
                property: "opacity"
                to: 0
                easing: Easing.InQuad
            }
            Track {
                property: "scale"
                to: panel.full ? 1 : 0.88
                easing: Easing.InQuad
            }
        }
    }
}
