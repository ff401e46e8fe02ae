import QtQuick
import Zeil
import kit
import common

Page {
    UITourChooseName {
        pageClose: dialog.closeButton
        inputName: input
        inputClose: clear
        okButton: ok
    }

    Panel {
        objectName: "Panel"
        Dialog {
            id: dialog
            titleId: 106104

            Paragraph {
                width: parent.width
                textId: 106105
            }
            Item {
                objectName: "Nickname"
                width: parent.width
                height: input.height
                InputField {
                    id: input
                    objectName: "InputName"
                    width: parent.width - clear.width - Style.gap
                    placeholder: "Edit"
                    maximumLength: 40
                }
                GlyphButton {
                    id: clear
                    objectName: "InputClose"
                    anchors {
                        right: parent.right
                        verticalCenter: input.verticalCenter
                    }
                    glyph: "close"
                }
            }
            Button {
                id: ok
                objectName: "OKButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 106106
            }
        }
    }
}
