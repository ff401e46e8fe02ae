import QtQuick
import Zeil
import kit
import common

// Darkens all but a cut-out, which the page moves onto the home page's mission entry.
Page {
    UIGuideSpot {
        button: ok
        offsetRoot: hole
        tip: tip
    }

    Panel {
        GuideCutOut {
            id: hole

            GuideTip {
                id: tip
                textId: 114210
                Button {
                    id: ok
                    objectName: "Button"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textId: 114211
                }
            }
        }
    }
}
