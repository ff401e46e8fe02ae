import QtQuick
import Zeil
import kit
import common

// The first level's tutorial. It takes no touches: the board below takes the swipes.
Page {
    UIGuideSwipe {
        word1: finger
        word2: wort
        text1: tip1
        text2: tip2
    }

    Panel {
        GuideTip {
            id: tip1
            objectName: "Text1"
            y: Style.topBar + 260
            textId: 114001
        }
        GuideTip {
            id: tip2
            objectName: "Text2"
            y: Style.topBar + 260
            textId: 114002
        }

        WordFrame {
            id: finger
            objectName: "Word1"
            startX: 0
            startY: 0
            endX: 5
            endY: 0
        }
        // Once FINGER has gone, WORT lies on the lowest row.
        WordFrame {
            id: wort
            objectName: "Word2"
            startX: 1
            startY: 0
            endX: 4
            endY: 0
        }
    }
}
