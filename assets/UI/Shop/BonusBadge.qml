import QtQuick
import Zeil
import kit

// The pass's extra coins beside a count. The trigger "Play" makes it jump once.
Badge {
    color: Style.amber
    visible: false

    Animator {
        Clip {
            name: "Play"
            trigger: "Play"
            length: 0.5
            Track {
                property: "scale"
                values: [1, 1.35, 0.92, 1]
                times: [0, 0.35, 0.7, 1]
            }
        }
    }
}
