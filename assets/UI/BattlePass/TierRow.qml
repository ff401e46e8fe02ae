import QtQuick
import Zeil
import kit

// One tier of the pass: the points it needs, its free rewards on the left and its paid rewards on the right.
Item {
    width: 900
    height: 240

    // How the tiers of a season just joined come in.
    Animator {
        Clip {
            name: "play"
            trigger: "play"
            length: 0.45
            Track {
                property: "opacity"
                values: [0, 1]
                times: [0, 0.5]
            }
            Track {
                property: "scale"
                values: [0.7, 1.04, 1]
                easing: Easing.OutBack
            }
        }
    }

    component Slot: Item {
        width: 150
        height: 150
        Picture {
            objectName: "Item"
            anchors.centerIn: parent
            width: 104
            height: 104
        }
        Label {
            objectName: "Count"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
            }
            size: Style.smallText
            color: Style.ink
        }
        // A new season's rewards pop up once their row has come in.
        Animator {
            Clip {
                name: "play"
                trigger: "play"
                length: 0.7
                Track {
                    property: "scale"
                    values: [0, 0, 1.15, 1]
                    times: [0, 0.4, 0.75, 1]
                }
            }
        }
    }
    component Mark: Icon {
        anchors {
            right: parent.right
            top: parent.top
            margins: 12
        }
        size: 56
        visible: false
    }

    Card {
        objectName: "FreePanel"
        x: 0
        y: 10
        width: 380
        height: 220
        color: Style.sand
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 8
            Slot {
                objectName: "Free1"
            }
            Slot {
                objectName: "Free2"
            }
        }
        Mark {
            objectName: "FreeGet"
            emoji: "✅"
        }
        TextButton {
            objectName: "FreeClaim"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
                bottomMargin: -34
            }
            textId: 116031
            visible: false
        }
    }
    Dot {
        anchors.centerIn: parent
        width: 110
        color: Style.plum
        Label {
            objectName: "Level"
            anchors.centerIn: parent
            size: Style.largeText
            color: Style.white
        }
    }
    Card {
        objectName: "PayPanel"
        x: parent.width - width
        y: 10
        width: 380
        height: 220
        color: "#FFE9B0"
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 8
            Slot {
                objectName: "Pay1"
            }
            Slot {
                objectName: "Pay2"
            }
        }
        Mark {
            objectName: "PayGet"
            emoji: "✅"
        }
        Mark {
            objectName: "PayLock"
            emoji: "🔒"
        }
        TextButton {
            objectName: "PayClaim"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: parent.bottom
                bottomMargin: -34
            }
            textId: 116031
            visible: false
        }
    }
}
