import QtQuick
import Zeil
import kit
import common

// How the battle pass works: points, the free track, the golden one and the season's end.
Page {
    PageBase {
        closeButton: dialog.closeButton
    }

    Panel {
        objectName: "Panel"
        Dialog {
            id: dialog
            titleId: 116080

            Repeater {
                model: [116081, 116082, 116083, 116084]
                Row {
                    spacing: Style.gap
                    Label {
                        text: ["⭐", "🎁", "👑", "⏳"][index]
                        size: 80
                    }
                    Paragraph {
                        objectName: "Rule" + (index + 1)
                        width: 640
                        textId: modelData
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
    }
}
