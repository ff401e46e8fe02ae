import QtQuick
import Zeil
import kit

// The social network's login on the desktop: a test account of the backend, by its name and password, or a new one.
Item {
    id: sheet

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Style.night
        opacity: 0.6
    }
    TouchArea {
        anchors.fill: parent
    }

    Dialog {
        objectName: "Panel"
        closable: false
        title: "Testanmeldung"

        Paragraph {
            width: parent.width
            size: 36
            text: "Das ist keine echte Anmeldung. Melde dich bei deinem Testkonto an oder leg eins an. Auf einem zweiten Gerät meldest du dich genauso an."
        }

        InputField {
            objectName: "Name"
            placeholder: "Name des Testkontos"
            maximumLength: 40
        }
        InputField {
            objectName: "Password"
            placeholder: "Passwort"
            maximumLength: 64
            secret: true
        }
        Paragraph {
            objectName: "Error"
            width: parent.width
            size: 36
            color: Style.red
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
        }
        Button {
            objectName: "LogIn"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Anmelden"
        }
        Button {
            objectName: "Create"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Style.plum
            text: "Neues Konto anlegen"
        }
        TextButton {
            objectName: "Cancel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Abbrechen"
        }
    }
}
