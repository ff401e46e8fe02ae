import QtQuick
import Zeil
import kit

LaunchPanel {
    objectName: "UIPrivacyNotice"
    title: "Willkommen!"

    resources: UIPrivacyNotice {
        enterButton: enter
        termsButton: terms
        privacyButton: privacy
    }

    Paragraph {
        text: "Schön, dass du da bist! Wenn du spielst, stimmst du unseren Nutzungsbedingungen zu. " + "Was mit deinen Daten passiert, steht in der Datenschutzerklärung."
    }
    Column {
        width: parent.width

        TextButton {
            id: terms
            objectName: "Terms"
            width: parent.width
            text: "Nutzungsbedingungen"
        }
        TextButton {
            id: privacy
            objectName: "Privacy"
            width: parent.width
            text: "Datenschutzerklärung"
        }
    }
    Button {
        id: enter
        objectName: "Enter"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Einverstanden"
    }
}
