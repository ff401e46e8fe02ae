import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideShuffle {
        g: guide.stage
        exampleName: "HowToUseShuffle"
        closeButton: guide.closeButton
    }

    PropGuide {
        id: guide
        titleId: 114110
        textId: 114111
        example: HowToUseShuffle_DE {
        }
    }
}
