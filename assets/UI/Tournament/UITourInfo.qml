import QtQuick
import Zeil
import kit
import common

Page {
    UITourInfo {
        pageClose: dialog.closeButton
    }

    Panel {
        objectName: "Panel"
        Dialog {
            id: dialog
            titleId: 106107

            Repeater {
                model: [106108, 106109, 106110]
                Row {
                    spacing: Style.gap
                    Label {
                        text: ["🎯", "🏁", "🎁"][index]
                        size: 80
                    }
                    Paragraph {
                        width: 640
                        textId: modelData
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
    }
}
