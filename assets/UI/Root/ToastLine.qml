import QtQuick
import Zeil
import kit

// A short message on a pill that fits its text, and wraps it when the screen is too narrow.
Item {
    id: area
    objectName: "Toast"
    property bool aboveLaunchScreen: false
    anchors.fill: parent

    Toast {
        messageText: message
        background: pill
        animator: pill
        aboveLaunchScreen: area.aboveLaunchScreen
    }
    Slab {
        id: pill
        objectName: "Background"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: area.height * 0.28
        width: Math.min(metrics.advanceWidth, area.width - 300) + 200
        height: message.height + 60
        radius: Style.largeRadius
        color: Style.ink
        borderColor: Style.cream
        borderWidth: 4
        opacity: 0

        TextMetrics {
            id: metrics
            font: message.font
            text: message.text
        }
        Paragraph {
            id: message
            objectName: "Text"
            anchors.centerIn: parent
            width: pill.width - 100
            color: Style.white
        }
        Animator {
            Clip {
                when: "show"
                length: Style.enterTime
                Track {
                    property: "opacity"
                    to: 1
                }
                Track {
                    property: "scale"
                    values: [0.85, 1]
                    easing: Easing.OutBack
                }
            }
            Clip {
                when: "!show"
                length: 0.5
                Track {
                    property: "opacity"
                    to: 0
                }
            }
        }
    }
}
