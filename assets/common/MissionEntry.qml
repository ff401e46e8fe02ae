import QtQuick
import Zeil
import kit

// The entry of the current timed mission: its medal, its percentage and the time left, with a red mark while a
// stage waits to be claimed. It stays empty until `UIAchivimentEntry` finds a mission to show.
Item {
    id: entry

    width: Style.touch
    height: Style.touch

    UIAchivimentEntry {
        slider: bar
        achivimentRoot: root
        achivimentBtn: button
        achivimentRedPoint: redPoint
        achivimentMedalIcon: icon
        achivimentTimerRoot: timer
        achivimentTimeText: time
        progressText: percent
        chestEffect: chestGlow
        medalEffect: medalGlow
    }
    Animator {
        Clip {
            trigger: "Loop"
            length: 0.4
            Track {
                property: "scale"
                values: [1, 1.15, 1]
            }
        }
        Clip {
            trigger: "End"
            length: 0.3
            Track {
                property: "scale"
                values: [1, 1.2, 1]
            }
        }
    }

    Item {
        id: root
        objectName: "Root"
        anchors.fill: parent

        Item {
            id: icon
            objectName: "Icon"
            anchors.centerIn: parent
            width: 0
            height: 0
            scale: entry.width / 200
        }
        ProgressBar {
            id: bar
            objectName: "Slider"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
                bottomMargin: -8
            }
            width: entry.width
            height: 30
            AnimatedSlider {
                slider: bar
            }
        }
        Label {
            id: percent
            objectName: "Text"
            anchors.centerIn: bar
            size: Style.smallText
            color: Style.white
            AnimatedText {
                postfix: "%"
            }
        }
        Plate {
            id: timer
            objectName: "TimeRoot"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.top
                bottomMargin: -6
            }
            width: time.implicitWidth + 2 * Style.smallGap
            height: 50
            radius: Style.round

            Label {
                id: time
                objectName: "Time"
                anchors.centerIn: parent
                size: Style.smallText
                color: Style.ink
            }
        }
        Item {
            id: redPoint
            objectName: "RedPoint"
            anchors {
                right: parent.right
                top: parent.top
            }

            Icon {
                id: chestGlow
                objectName: "EFF_XunZhang_glow_baoxiang"
                anchors.centerIn: parent
                size: 110
                glyph: "glow"
                color: Style.amber
            }
            Icon {
                id: medalGlow
                objectName: "EFF_XunZhang_glow_liubian"
                anchors.centerIn: parent
                size: 110
                glyph: "glow"
                color: Style.gold
            }
            Dot {
                objectName: "GiftTipBtn"
                anchors.centerIn: parent
            }
        }
        TouchArea {
            id: button
            objectName: "Button"
            anchors.fill: parent
        }
    }
}
