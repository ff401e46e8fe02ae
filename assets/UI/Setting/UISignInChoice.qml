import QtQuick
import Zeil
import kit
import common

// Keeps the progress with a Facebook account, or lets it go.
Page {
    UISignInChoice {
        facebookButton: facebook
        facebookLoginButtonText: facebook.label
        closeButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106070

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 200
                emoji: "☁️"
            }
            Paragraph {
                textId: 106071
                size: 46
            }
            Button {
                id: facebook
                objectName: "FacebookButton"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Style.plum
            }
        }
    }
}
