import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideHint {
        g: guide.stage
        exampleName: "HowToUseHint"
        closeButton: guide.closeButton
    }

    PropGuide {
        id: guide
        titleId: 114112
        textId: 114113
        example: HowToUseHint_DE {
        }
    }
}
