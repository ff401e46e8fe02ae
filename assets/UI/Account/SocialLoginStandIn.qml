import QtQuick
import Zeil
import kit

// The social network's login on the desktop: it picks one of the backend's test accounts, or makes one.
Item {
    id: sheet

    // One name a line.
    property string accounts

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Style.night; opacity: 0.6 }
    TouchArea { anchors.fill: parent }

    Dialog {
        objectName: "Panel"
        closable: false
        title: "Testanmeldung"

        Paragraph { width: parent.width; size: 36; text: "Das ist keine echte Anmeldung. Wähl ein Testkonto oder leg eins an." }

        Column {
            id: list
            width: parent.width
            spacing: Style.smallGap

            Repeater {
                model: sheet.accounts === "" ? [] : sheet.accounts.split("\n")
                Button {
                    required property int index
                    required property string modelData
                    objectName: "Account" + index
                    width: list.width
                    color: Style.plum
                    text: modelData
                }
            }
        }

        InputField { objectName: "Name"; placeholder: "Neues Testkonto"; maximumLength: 40 }
        Button { objectName: "Create"; anchors.horizontalCenter: parent.horizontalCenter; text: "Anlegen und anmelden" }
        TextButton { objectName: "Cancel"; anchors.horizontalCenter: parent.horizontalCenter; text: "Abbrechen" }
    }
}
