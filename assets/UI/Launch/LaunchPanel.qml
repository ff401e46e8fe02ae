import QtQuick
import Zeil
import kit
import "../Root"

// A dialog over the dimmed launch screen. It is hidden until the code shows it, and then pops in.
Item {
    default property alias content: dialog.content
    property alias title: dialog.title
    property alias titleLabel: dialog.titleLabel

    anchors.fill: parent
    visible: false

    Animator {
        Clip {
            name: "Show"
            autoplay: true
            length: Style.enterTime
            Track {
                property: "opacity"
                values: [0, 1]
                times: [0, 0.6]
            }
            Track {
                target: dialog
                property: "scale"
                values: [0.8, 1]
                easing: Easing.OutBack
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Style.night
        opacity: 0.35
    }
    Dialog {
        id: dialog
        objectName: "Panel"
        anchors.verticalCenterOffset: 220
        closable: false
    }
    // The game's pages, and their toasts, come after these panels.
    ToastLine {
        aboveLaunchScreen: true
    }
}
