import QtQuick
import Zeil

// The large crown of level 7, whole; the trigger "on" makes it shine once.
Item {
    width: 200
    height: 170

    Picture {
        id: image
        objectName: "Image"
        anchors.fill: parent
        source: "UI/Seasons/CommonCrown/Crown/Crown7"
    }
    Animator {
        Clip {
            trigger: "on"
            length: 0.6
            Track {
                target: image
                property: "scale"
                values: [1, 1.12, 1]
                easing: Easing.OutQuad
            }
        }
    }
}
