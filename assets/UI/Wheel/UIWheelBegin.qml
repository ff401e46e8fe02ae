import QtQuick
import Zeil
import kit
import common

// A new lucky wheel has begun.
Page {
    UIWheelBegin { tipsText: text; remainTimeCountdown: countdown; playButton: play; closeButton: dialog.closeButton }

    Panel {
        Rays { anchors.horizontalCenter: parent.horizontalCenter; y: dialog.y - size / 2; size: 900; opacity: 0.5 }

        Dialog {
            id: dialog
            titleId: 109402

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 220; emoji: "🎡" }
            Paragraph { id: text; objectName: "Text"; size: 46 }
            CountdownLabel { id: countdown; objectName: "Countdown"; anchors.horizontalCenter: parent.horizontalCenter }
            Button { id: play; objectName: "Play"; anchors.horizontalCenter: parent.horizontalCenter; width: 520; textId: 109403 }
        }
    }
}
