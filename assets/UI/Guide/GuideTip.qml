import QtQuick
import Zeil
import kit

// A cream card with a tutorial's words, in the width of a dialog; its children go below the text.
Plate {
    id: tip

    property alias text: words.text
    property alias textId: words.textId
    default property alias content: column.data

    anchors.horizontalCenter: parent.horizontalCenter
    width: Style.dialogWidth
    height: column.y + column.height + Style.margin + lip
    radius: Style.largeRadius
    lip: 16

    Column {
        id: column
        x: Style.margin
        y: Style.margin
        width: tip.width - 2 * Style.margin
        spacing: Style.gap

        Paragraph {
            id: words
            size: Style.text
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Animator {
        Clip {
            autoplay: true
            length: Style.enterTime
            Track {
                property: "scale"
                values: [0.85, 1]
                easing: Easing.OutBack
            }
            Track {
                property: "opacity"
                values: [0, 1]
                times: [0, 0.6]
            }
        }
    }
}
