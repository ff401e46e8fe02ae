import QtQuick
import Zeil
import kit

// The home page's button of the prop task, shown while a chain runs.
Item {
    /// The button shows while a chain runs.
    readonly property bool shown: button.visible

    width: Style.touch + 40
    height: Style.touch + 60

    UIPropTaskButton {
        propTaskBtnObj: button
        counDown: countdown
        giftTipObj: gift
        animatedSlider: bar
    }

    RoundButton {
        id: button
        objectName: "PropTaskButton"
        anchors.horizontalCenter: parent.horizontalCenter
        emoji: "🎯"
        visible: false
        Animator {
            Clip {
                trigger: "Highilghted"
                length: 0.6
                loop: true
                Track {
                    property: "scale"
                    values: [1, 1.1, 1]
                }
            }
            Clip {
                trigger: "Normal"
                length: 0.1
                Track {
                    property: "scale"
                    values: [1, 1]
                }
            }
        }
        Dot {
            id: gift
            objectName: "GiftTip"
            x: parent.width - width
            visible: false
        }
        ProgressBar {
            id: bar
            objectName: "Slider"
            anchors {
                horizontalCenter: parent.horizontalCenter
                top: parent.bottom
            }
            width: 140
            height: 26
            AnimatedSlider {
                slider: bar
            }
        }
        CountdownLabel {
            id: countdown
            objectName: "CountDown"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.top
            }
        }
    }
}
