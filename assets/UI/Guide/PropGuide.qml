import QtQuick
import Zeil
import kit

// The dialog of a prop's tutorial: a title, an example that plays over and over, a few words and the close button.
Panel {
    property alias titleId: dialog.titleId
    property alias textId: words.textId
    property alias example: stage.data
    property alias stage: stage
    property alias closeButton: ok

    Dialog {
        id: dialog
        closable: false

        Item {
            id: stage
            objectName: "G"
            width: parent.width
            height: 380
        }
        Paragraph {
            id: words
            size: Style.text
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            id: ok
            objectName: "Button"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: 114016
        }
    }
}
