import QtQuick
import Zeil
import kit

// A letter tile of the board.
Item {
    readonly property var flags: animator.bools

    width: 98
    height: 92

    Cell {
        root: marks
        charText: letter
        charTextHover: hoverLetter
        cellImg: face
        cellHoverImg: hoverFace
    }
    Animator {
        id: animator
        onDemand: true

        Clip {
            name: "Hover"
            when: "Hover !Ease"
            length: 0.18
            Track {
                target: hover
                property: "opacity"
                values: [1, 1]
            }
            Track {
                target: body
                property: "scale"
                values: [1, 1.12, 1.03]
                times: [0, 0.35, 1]
                easing: Easing.OutQuad
            }
        }
        Clip {
            name: "Normal"
            when: "!Hover !HoverFadeOut !Ease"
            length: 0.08
            Track {
                target: hover
                property: "opacity"
                to: 0
            }
            Track {
                target: body
                property: "scale"
                to: 1
            }
        }
        Clip {
            name: "HoverFadeOut"
            when: "HoverFadeOut !Ease"
            length: 0.3
            Track {
                target: hover
                property: "opacity"
                to: 0
                easing: Easing.InQuad
            }
            Track {
                target: body
                property: "scale"
                to: 1
            }
        }
        Clip {
            name: "Shake"
            trigger: "Shake"
            length: 0.4
            Track {
                target: body
                property: "x"
                values: [0, -10, 9, -6, 4, 0]
            }
        }
        Clip {
            name: "Shake2"
            trigger: "Shake2"
            length: 0.4
            Track {
                target: body
                property: "y"
                values: [0, -10, 9, -6, 4, 0]
            }
        }
        Clip {
            name: "Shake3"
            trigger: "Shake3"
            length: 0.5
            Track {
                target: body
                property: "rotation"
                values: [0, -9, 8, -5, 3, 0]
            }
        }
        Clip {
            name: "Erase"
            when: "Ease"
            length: 0.28
            Track {
                target: hover
                property: "opacity"
                values: [1, 1]
            }
            Track {
                target: body
                property: "scale"
                values: [1.03, 1.16, 0]
                times: [0, 0.25, 1]
                easing: Easing.InQuad
            }
            Track {
                target: body
                property: "opacity"
                values: [1, 1, 0]
                times: [0, 0.6, 1]
            }
        }
    }

    TouchArea {
        anchors.fill: parent
        passive: true
    }
    Item {
        id: body
        width: parent.width
        height: parent.height

        TileFace {
            id: face
        }
        TileLetter {
            id: letter
        }
        Item {
            id: hover
            anchors.fill: parent
            opacity: 0

            TileFace {
                id: hoverFace
                color: Style.amber
            }
            TileLetter {
                id: hoverLetter
            }
        }
        Item {
            id: marks
            objectName: "Root"
            anchors.fill: parent
        }
    }
}
