import QtQuick
import Zeil
import kit

// The desktop's stand-in for an advertisement. It says plainly that no real advertisement shows.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Style.night
    }
    TouchArea {
        anchors.fill: parent
    }

    Plate {
        id: card
        objectName: "Card"
        anchors.centerIn: parent
        width: Style.dialogWidth
        height: column.height + 2 * Style.margin
        radius: Style.largeRadius
        lip: 16

        Column {
            id: column
            x: Style.margin
            y: Style.margin
            width: card.width - 2 * Style.margin
            spacing: Style.gap

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Platzhalter"
                color: Style.red
            }
            Label {
                objectName: "Kind"
                width: parent.width
                size: Style.titleText
                color: Style.plum
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 220
                emoji: "📺"
            }
            Paragraph {
                text: "Hier würde eine Werbung laufen. In dieser Ausgabe des Spiels wird keine echte Werbung gezeigt."
                color: Style.softInk
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "Countdown"
                width: parent.width
                size: Style.largeText
            }
        }
        CloseButton {
            objectName: "CloseButton"
            x: card.width - width + 22
            y: -38
        }
    }
}
