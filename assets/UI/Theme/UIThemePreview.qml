import QtQuick
import Zeil
import kit
import common

// A theme that can be won, on the whole screen: the landscape behind, the logo in its colours, a line and a button.
Page {
    UIThemePreview {
        bgRoot: landscape
        logoRoot: logo
        tipsText: tips
        doneButton: done
    }

    Panel {
        full: true

        TouchArea {
            anchors.fill: parent
        }
        Item {
            id: landscape
            objectName: "Landscape"
            anchors.fill: parent
        }

        Item {
            id: logo
            objectName: "LogoRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
        }
        // The line and the button keep to the foot of the landscape, however tall the screen.
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 660
            width: 900
            height: tips.height + 60
            radius: 40
            color: Style.glass

            Paragraph {
                id: tips
                objectName: "Tips"
                anchors.centerIn: parent
                width: 820
                color: Style.white
            }
        }
        Button {
            id: done
            objectName: "DoneButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 440
            textId: 106021
        }
    }
}
