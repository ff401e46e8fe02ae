import QtQuick
import Zeil
import kit

// One answer's slot on the answer board: a hole for each letter. The code sizes it and copies the hole.
Item {
    id: slot

    readonly property var flags: animator.bools
    readonly property bool found: flags.Scale === true || flags.Scalewait === true

    width: 64
    height: 64

    TextBgAdapter {
        holeContent: holes
        holeAsset: hole
        answerRoot: root
        answerFull: full
        whiteFrame: frame
        whiteFrameRoot: frameRoot
        answerText: word
        answerItem: word
    }
    Animator {
        id: animator
        Clip {
            name: "Scale"
            when: "Scale"
            length: 0.35
            Track {
                target: holes
                property: "scale"
                values: [1, 1.12, 1]
                times: [0, 0.4, 1]
                easing: Easing.OutBack
            }
        }
        Clip {
            name: "Scalewait"
            when: "Scalewait"
            length: 0.01
            Track {
                target: holes
                property: "scale"
                to: 1
            }
        }
        Clip {
            name: "Shake"
            trigger: "Shake"
            length: 0.45
            Track {
                target: holes
                property: "x"
                values: [0, -12, 10, -7, 4, 0]
            }
        }
    }

    Prototype {
        id: hole
        Item {
            objectName: "AnswerHole"
            width: 64
            height: 64

            Slab {
                anchors.fill: parent
                anchors.margins: Math.max(2, parent.width * 0.05)
                radius: width * 0.18
                color: slot.found || letter.scale > 0.5 ? Style.cream : Qt.rgba(1, 1, 1, 0.16)
                lip: slot.found || letter.scale > 0.5 ? Math.max(2, parent.height * 0.07) : 0
                sheen: 0.6
            }
            Label {
                id: letter
                objectName: "Text"
                anchors.fill: parent
                anchors.bottomMargin: parent.height * 0.07
                fontSizeMode: Text.FixedSize
                size: 40
            }
            Item {
                objectName: "HD_Bee_Bee_Coin"
                anchors.fill: parent
                visible: false

                Icon {
                    id: coin
                    anchors.centerIn: parent
                    size: parent.width * 0.7
                    source: "UI/Prop/10010"
                }
                Animator {
                    Clip {
                        name: "Idle"
                        when: "Idle !Jump"
                        length: 1.2
                        loop: true
                        Track {
                            target: coin
                            property: "scale"
                            values: [1, 1.08, 1]
                        }
                    }
                    Clip {
                        name: "Jump"
                        when: "Jump"
                        length: 0.3
                        Track {
                            target: coin
                            property: "opacity"
                            values: [1, 0]
                        }
                    }
                }
            }
        }
    }

    Row {
        id: holes
        objectName: "HoleContent"
    }
    Item {
        id: root
        objectName: "AnswerRoot"
        anchors.centerIn: parent

        Item {
            id: full
            objectName: "Answerfull"
            anchors.centerIn: parent
            width: 64
            height: 64

            Label {
                id: word
                objectName: "Text"
                anchors.fill: parent
                opacity: 0
                AnswerItem {
                    textBtn: tap
                }
            }
        }
        Item {
            id: frameRoot
            objectName: "Line_A"
            anchors.centerIn: parent
            opacity: 0

            Slab {
                id: frame
                objectName: "Line"
                anchors.centerIn: parent
                width: 64
                height: 64
                radius: 14
                color: "transparent"
                borderColor: Style.white
                borderWidth: 5
            }
            Animator {
                Clip {
                    when: "On"
                    length: 0.2
                    Track {
                        property: "opacity"
                        to: 1
                    }
                }
                Clip {
                    when: "!On"
                    length: 0.2
                    Track {
                        property: "opacity"
                        to: 0
                    }
                }
            }
        }
    }
    TouchArea {
        id: tap
        anchors.fill: parent
        interactable: false
        silent: true
    }
}
