import QtQuick
import Zeil
import kit

// One tier of the pass: the points it needs in the middle, on the bar; its free rewards on the left and its paid ones
// on the right, each paid reward a copy of one of the three styles below.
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

    component Claimed: Icon {
        anchors {
            right: parent.right
            top: parent.top
        }
        size: 52
        emoji: "✅"
        visible: false
    }
    component FreeSlot: Item {
        width: 150
        height: 146
        Picture {
            objectName: "Gold"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 112
            height: 112
        }
        Picture {
            objectName: "Item"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 96
            height: 96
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
        Claimed {
            objectName: "Get"
        }
    }
    // A paid reward: its picture, its count, the claimed mark and the lock of an unbought pass.
    component PaidCopy: Item {
        id: copy
        default property alias art: picture.data
        property alias pictureSize: picture.width
        property alias source: picture.source

        width: 150
        height: 146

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
        Item {
            objectName: "Panel"
            anchors.fill: parent
            Picture {
                id: picture
                objectName: "Image"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 54 - height / 2
                width: 104
                height: width
            }
            Item {
                objectName: "TGL"
                anchors.fill: parent
                Label {
                    objectName: "text"
                    anchors {
                        horizontalCenter: parent.horizontalCenter
                        bottom: parent.bottom
                    }
                    size: Style.smallText
                    color: Style.ink
                }
                Claimed {
                    objectName: "Get"
                }
                Icon {
                    objectName: "Lock"
                    anchors {
                        left: parent.left
                        top: parent.top
                    }
                    size: 52
                    emoji: "🔒"
                    visible: false
                }
            }
        }
    }
    component ClaimHolder: Item {
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: -40
        }
        width: 260
        height: 84
        visible: false
        Button {
            objectName: "Button"
            anchors.fill: parent
            size: Style.smallText + 4
            textId: 116031
        }
    }

    Card {
        objectName: "FreePanel"
        x: 0
        y: 8
        width: 360
        height: 196
        color: Style.sand
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 8
            FreeSlot {
                objectName: "Free1"
            }
            FreeSlot {
                objectName: "Free2"
            }
        }
        ClaimHolder {
            objectName: "FreeClaim"
        }
    }
    // Where the bar passes: the tier's points while it is locked, a plain stop once it is reached.
    Slab {
        anchors.centerIn: parent
        width: 110
        height: width
        radius: Style.round
        color: level.visible ? Style.plum : Style.amber
        borderColor: Style.cream
        borderWidth: 6
        Label {
            id: level
            objectName: "Level"
            anchors.centerIn: parent
            size: Style.largeText - 6
            color: Style.white
        }
    }
    Card {
        objectName: "PayPanel"
        x: parent.width - width
        y: 8
        width: 360
        height: 196
        color: "#FFE9B0"
        Row {
            objectName: "PayList"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 8
            Prototype {
                objectName: "PropStyle"
                // The item's own template is put on the glow at a smaller scale.
                PaidCopy {
                    pictureSize: 220
                    source: "kit/art/glow"
                }
            }
            Prototype {
                objectName: "IconStyle"
                PaidCopy {
                }
            }
            Prototype {
                objectName: "ThemeStyle"
                PaidCopy {
                    Label {
                        objectName: "Text"
                        anchors {
                            horizontalCenter: parent.horizontalCenter
                            bottom: parent.bottom
                            bottomMargin: -8
                        }
                        width: 150
                        size: Style.smallText - 6
                        color: Style.plum
                        elide: Text.ElideRight
                    }
                }
            }
        }
        ClaimHolder {
            objectName: "PayClaim"
        }
    }
}
