import QtQuick
import Zeil
import kit

// The two toasts under the top bar. They take no touches.
Item {
    id: toast
    objectName: "Toast"
    opacity: 0

    TopBarToast {
        toastText: line
        plainStyle: plain
        toastType2: news
    }
    Animator {
        Clip {
            when: "on"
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
            when: "!on"
            length: Style.enterTime
            Track {
                property: "opacity"
                to: 0
            }
        }
    }

    Slab {
        id: plain
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(metrics.advanceWidth + 120, 980)
        height: line.height + 48
        radius: Style.largeRadius
        color: Style.ink
        borderColor: Style.cream
        borderWidth: 4
        visible: false

        TextMetrics {
            id: metrics
            font: line.font
            text: line.text
        }
        Paragraph {
            id: line
            objectName: "Text"
            anchors.centerIn: parent
            width: plain.width - 80

            ThemeText {
            }
        }
    }

    Slab {
        id: news
        objectName: "ToastType2"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 960
        height: Math.max(200, texts.height + 48)
        radius: Style.largeRadius
        color: Style.ink
        borderColor: Style.cream
        borderWidth: 4
        visible: false

        ToastType2 {
            title: heading
            content: body
            iconRoot: icon
        }
        Item {
            id: icon
            objectName: "Icon"
            anchors.verticalCenter: parent.verticalCenter
            x: 28
            width: 150
            height: 150
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            x: 204
            width: news.width - x - Style.gap

            Label {
                id: heading
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                ThemeText {
                }
            }
            Paragraph {
                id: body
                size: 38
                horizontalAlignment: Text.AlignLeft
                ThemeText {
                }
            }
        }
    }
}
