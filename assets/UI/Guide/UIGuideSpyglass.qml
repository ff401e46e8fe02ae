import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideSpyglass {
        g: guide.stage
        exampleName: "HowToUseSpyglass"
        closeButton: guide.closeButton
    }

    PropGuide {
        id: guide
        titleId: 114114
        textId: 114115
        example: HowToUseSpyglass_DE {
        }
    }
}
