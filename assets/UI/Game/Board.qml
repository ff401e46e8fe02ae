import QtQuick
import Zeil
import kit

// The letter grid of the level screen. It shows, and takes touches, while the bool "On" is set.
Item {
    id: board

    // The room of the prop bar below the tiles, and of a banner below that.
    readonly property int propBarHeight: 240
    readonly property var flags: animator.bools
    property real bannerHeight: 0

    anchors.fill: parent
    opacity: 0
    enabled: flags.On === true

    GameController {
        tiles: grid
        selection: swipes
    }
    SwipeSelection {
        id: swipes
        area: touches
        tiles: grid
    }
    TileGrid {
        id: grid
        cellRoot: tileRoot
        top: topAnchor
        cellShadows: [shadow0, shadow1, shadow2, shadow3, shadow4, shadow5, shadow6, shadow7, shadow8, shadow9]
        sparks: burst
    }
    Animator {
        id: animator
        Clip {
            when: "On !Success"
            length: Style.enterTime
            Track {
                property: "opacity"
                to: 1
            }
        }
        Clip {
            when: "!On"
            length: Style.leaveTime
            Track {
                property: "opacity"
                to: 0
            }
        }
        Clip {
            when: "Success"
            length: Style.leaveTime
            Track {
                property: "opacity"
                to: 0
            }
        }
    }

    component Shadow: Item {
        opacity: 0
        Slab {
            x: -50
            y: -12
            width: 100
            height: 22
            radius: 11
            color: Style.night
            opacity: 0.2
        }
        Slab {
            x: -45
            y: -12
            width: 90
            height: 17
            radius: 8
            color: Style.night
            opacity: 0.3
        }
    }

    Item {
        objectName: "Anchor"
        anchors.fill: parent

        Item {
            id: topAnchor
            objectName: "Top"
            x: parent.width / 2
        }
    }
    TouchArea {
        id: touches
        objectName: "Touches"
        anchors.fill: parent

        Item {
            x: parent.width / 2
            y: parent.height - board.propBarHeight - board.bannerHeight
            scale: 1.5

            Shadow {
                id: shadow0
            }
            Shadow {
                id: shadow1
            }
            Shadow {
                id: shadow2
            }
            Shadow {
                id: shadow3
            }
            Shadow {
                id: shadow4
            }
            Shadow {
                id: shadow5
            }
            Shadow {
                id: shadow6
            }
            Shadow {
                id: shadow7
            }
            Shadow {
                id: shadow8
            }
            Shadow {
                id: shadow9
            }
            Item {
                id: tileRoot
                objectName: "CellRoot"
            }
            // The burst of a tile that goes, made in the tile when it goes.
            Prototype {
                id: burst
                Sparks {
                    objectName: "Sparks"
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    burst: 7
                    particleSize: 38
                    speed: 380
                    life: 0.7
                }
            }
        }
    }
}
