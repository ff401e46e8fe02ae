import QtQuick
import Zeil
import kit
import common

// The fly icon's offer: one free use of its prop for a video.
Page {
    UIAdFlyIconPanel {
        closeButton: dialog.closeButton
        useButton: use
        propIcon: icon
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 113230

            Icon {
                id: icon
                anchors.horizontalCenter: parent.horizontalCenter
                size: 220
            }
            Paragraph {
                textId: 113231
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                id: use
                objectName: "UseButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 113221
                icon: "kit/art/video"
            }
        }
    }
}
