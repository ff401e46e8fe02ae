import QtQuick
import Zeil
import kit
import common

// The developers' page, reached from the version number in a debug build.
Page {
    UICommand {
        closeButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106088

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 160
                emoji: "🛠️"
            }
            Paragraph {
                textId: 106089
                size: Style.text
            }
        }
    }
}
