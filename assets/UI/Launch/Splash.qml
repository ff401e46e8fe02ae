import QtQuick
import Zeil
import kit

// The launch screen. It shows before the databases open, so the texts in this folder have no ids.
TouchArea {
    default property alias panels: canvas.data

    anchors.fill: parent
    silent: true

    LaunchScreen {
        styles: [winter]
        background: landscape
        logo: ornament
        slider: progress
    }
    LaunchScreenStyle {
        id: winter
        startTime: "12/01 00:00:00"
        endTime: "01/06 23:59:59"
        background: "UI/Launch/Winter"
        logo: "UI/Launch/Snowflake"
    }
    Item {
        id: canvas
        objectName: "UICanvas"
        anchors.fill: parent

        Picture {
            id: landscape
            objectName: "Background"
            anchors.fill: parent
            source: "UI/Launch/Dusk"
            sizing: Picture.Crop
            opaque: true
        }
        Logo {
            id: name
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.13
            size: 156
        }
        Icon {
            id: ornament
            x: name.x + name.width - 130
            y: name.y - 56
            size: 120
            rotation: 14
        }
        ProgressBar {
            id: progress
            objectName: "Progress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 220
            width: 620
            color: Style.plum
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: progress.y + progress.height + Style.gap
            size: Style.text
            text: "Die Wörter verstecken sich …"
        }
    }
}
