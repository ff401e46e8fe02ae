import QtQuick
import Zeil

// A button's look for its one-time attention swell ("TanChu", which a ButtonPopUpAnimation fires) and for a press.
Animator {
    Clip {
        trigger: "TanChu"
        length: 0.6
        Track {
            property: "scale"
            values: [1, 1.22, 0.94, 1]
        }
    }
    Clip {
        trigger: "Pressed"
        length: 0.35
        Track {
            property: "scale"
            values: [1, 0.9, 1.06, 1]
        }
    }
}
