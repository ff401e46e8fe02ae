import QtQuick
import Zeil
import kit

// The praise words for answers found in a row. Each shows for a moment when switched on, where the level page puts it
// clear of the tiles.
Item {
    anchors.fill: parent

    component Praise: Item {
        id: praise

        property alias textId: word.textId

        x: (parent.width - width) / 2
        y: 690
        width: 760
        height: 150
        visible: false

        Heading {
            id: word
            anchors.fill: parent
            size: 104
            color: Style.gold
        }
        Animator {
            Clip {
                name: "Pop"
                autoplay: true
                length: 2
                Track {
                    target: word
                    property: "scale"
                    values: [0.3, 1.15, 1, 1, 0.9]
                    times: [0, 0.12, 0.2, 0.85, 1]
                }
                Track {
                    target: word
                    property: "opacity"
                    values: [0, 1, 1, 0]
                    times: [0, 0.1, 0.85, 1]
                }
            }
        }
    }

    Praise {
        objectName: "Good_DE"
        textId: 105711
    }
    Praise {
        objectName: "Wonderful_DE"
        textId: 105712
    }
    Praise {
        objectName: "Awesome_DE"
        textId: 105713
    }
    Praise {
        objectName: "Perfect_DE"
        textId: 105714
    }
    Praise {
        objectName: "Amazing_DE"
        textId: 105715
    }
    Praise {
        objectName: "Incredible_DE"
        textId: 105716
    }
}
