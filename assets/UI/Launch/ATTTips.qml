import QtQuick
import Zeil
import kit

// Shown before the texts are loaded, so it says what it says itself.
LaunchPanel {
    objectName: "ATTTips"
    title: "Passende Werbung"

    resources: UIAppAdTrace2 {
        button: ok
        content: tips
    }

    Paragraph {
        id: tips
        width: parent.width
        size: 40
        textFormat: Text.StyledText
        text: "Wir zeigen dir Werbung, damit das Spiel kostenlos bleibt. Wenn du zustimmst, passt sie besser zu dir. " + "Mehr dazu steht in der <a href=\"id_01\">Datenschutzerklärung</a>."
    }
    Button {
        id: ok
        objectName: "Button"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Weiter"
    }
}
