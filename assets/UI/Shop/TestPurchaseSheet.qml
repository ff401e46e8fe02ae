import QtQuick
import Zeil
import kit

// The desktop store's payment sheet. It says plainly that this is a test purchase and no money moves.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Style.glass
    }
    TouchArea {
        anchors.fill: parent
    }

    Plate {
        id: sheet
        objectName: "Sheet"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            bottomMargin: -Style.largeRadius
        }
        height: column.height + 2 * Style.margin + Style.largeRadius
        radius: Style.largeRadius
        lip: 16

        TouchArea {
            anchors.fill: parent
        }
        Column {
            id: column
            x: Style.margin
            y: Style.margin
            width: sheet.width - 2 * Style.margin
            spacing: Style.gap

            Label {
                width: parent.width
                text: "Testkauf"
                size: Style.titleText
                color: Style.plum
            }
            Paragraph {
                text: "Das ist kein echter Laden: Es fließt kein Geld, und nichts wird abgebucht."
                color: Style.softInk
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: product
                objectName: "Product"
                width: parent.width
                size: Style.smallText
                color: Style.softInk
            }
            Label {
                id: price
                objectName: "Price"
                width: parent.width
                size: Style.largeText
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                Button {
                    objectName: "CancelButton"
                    text: "Abbrechen"
                    color: Style.stone
                    width: 380
                }
                Button {
                    objectName: "PayButton"
                    text: "Bezahlen (Test)"
                    width: 440
                }
            }
        }
    }
}
