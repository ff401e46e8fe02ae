import QtQuick
import Zeil
import kit
import common

// Points at the extra-word button; touches go through to the level screen.
Page {
    UIGuideExtraWord {
        pointer: hand
    }

    Panel {
        GuideTip {
            y: Style.topBar + 40
            textId: 114130
        }

        Item {
            id: hand
            objectName: "Pointer"
            x: 150
            y: parent.height - 200

            Hand {
                id: finger
            }
            Animator {
                Clip {
                    autoplay: true
                    loop: true
                    length: 1
                    Track {
                        target: finger
                        property: "y"
                        values: [100, 60, 100]
                        easing: Easing.InOutSine
                    }
                }
            }
        }
    }
}
