import QtQuick
import Zeil
import kit
import common

// The first daily puzzle's tutorial. Only its buttons take touches; the board below takes the swipes.
Page {
    UIGuideDailyLevel {
        word1: tonne
        word2: zelt
        word2Arrow: arrow
        word2Hand: zelt.hand
        tips1: tip1
        tips2: tip2
        tips3: tip3
        tips4: tip4
        tips5: tip5
        step3Button: next
        step4Button: done
        step5Button: thanks
    }

    Panel {
        readonly property real tipY: Style.topBar + 250  // below the answer board

        GuideTip {
            id: tip1
            objectName: "Tips1"
            y: parent.tipY
            textId: 114150
        }
        GuideTip {
            id: tip2
            objectName: "Tips2"
            y: parent.tipY
            textId: 114151
            Button {
                id: next
                objectName: "Next"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 114152
            }
        }
        GuideTip {
            id: tip3
            objectName: "Tips3"
            y: parent.tipY
            textId: 114153
        }
        GuideTip {
            id: tip4
            objectName: "Tips4"
            y: parent.tipY
            textId: 114154
            Button {
                id: done
                objectName: "Done"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 114155
            }
        }
        GuideTip {
            id: tip5
            objectName: "Tips5"
            y: parent.tipY
            textId: 114156
            Button {
                id: thanks
                objectName: "Thanks"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 114016
            }
        }

        // TONNE lies on the third row, ZELT runs down the first column above it.
        WordFrame {
            id: tonne
            objectName: "Word1"
            startX: 0
            startY: 2
            endX: 4
            endY: 2
        }
        WordFrame {
            id: zelt
            objectName: "Word2"
            startX: 0
            startY: 5
            endX: 0
            endY: 2
            vertical: true

            Icon {
                id: arrow
                objectName: "Arrow"
                anchors.left: parent.right
                anchors.leftMargin: 40
                y: parent.height / 8 - height / 2  // beside Z, where the row is free
                size: 120
                glyph: "back"
                color: Style.amber
            }
        }
    }
}
