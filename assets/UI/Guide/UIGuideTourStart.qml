import QtQuick
import Zeil
import kit
import common

// Darkens all but a cut-out, which the page moves onto the home page's tournament entry.
Page {
    UIGuideTourStart {
        button: join
        offsetRoot: hole
        tip: tip
    }

    Panel {
        GuideCutOut {
            id: hole

            GuideTip {
                id: tip
                textId: 114170
                Button {
                    id: join
                    objectName: "Button"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textId: 114171
                }
            }
        }
    }
}
