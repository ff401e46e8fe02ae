import QtQuick
import Zeil
import kit
import common

// The wheel's button on the home page and after a level: free spins waiting, and the steps to the next one.
Item {
    id: entry

    width: 180
    height: 220

    UIWheelEntry {
        remainTimeCountDown: countdown
        radioIcon: video
        redPoint: round.dot
        freeCount: count
        levelStepImage: steps
        button: round
    }

    RoundButton {
        id: round
        objectName: "Button"
        anchors.horizontalCenter: parent.horizontalCenter
        emoji: "🎡"
        size: 160
    }
    Badge {
        id: count
        anchors.right: round.right
        anchors.top: round.top
        visible: round.marked
    }
    Icon {
        id: video
        objectName: "Video"
        anchors.left: round.left
        anchors.top: round.top
        size: 56
        glyph: "video"
        color: Style.plum
        visible: false
    }
    Picture {
        id: steps
        objectName: "Steps"
        anchors.horizontalCenter: parent.horizontalCenter
        y: round.height + 4
        width: 140
        height: 16
        source: "kit/art/dot"
        color: Style.amber
        fillAmount: 0
    }
    CountdownLabel {
        id: countdown
        objectName: "Countdown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: round.height + 24
    }
}
