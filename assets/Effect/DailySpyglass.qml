import QtQuick
import Zeil
import kit

// The spyglass that looks over an extra word in a daily puzzle. Its lens is centred on the tile.
Item {
    Animator {
        Clip {
            autoplay: true
            length: 0.4
            Track {
                target: glass
                property: "scale"
                values: [0, 1]
                easing: Easing.OutBack
            }
        }
        Clip {
            trigger: "Success"
            length: 1
            Track {
                target: glass
                property: "scale"
                values: [1, 1.3, 1.15, 1.3, 0]
                easing: Easing.InOutQuad
            }
            Track {
                target: rim
                property: "borderColor"
                values: [Style.green, Style.green]
            }
        }
        Clip {
            trigger: "Fail"
            length: 1
            Track {
                target: glass
                property: "rotation"
                values: [0, -18, 18, -12, 12, 0, 0]
            }
            Track {
                target: glass
                property: "opacity"
                values: [1, 1, 0]
                times: [0, 0.7, 1]
            }
        }
    }
    Item {
        objectName: "Image"

        Item {
            id: glass

            Item {
                rotation: -45
                Plate {
                    x: -11
                    y: 54
                    width: 22
                    height: 66
                    radius: 11
                    lip: 0
                    color: Style.ink
                }
            }
            Slab {
                id: rim
                x: -62
                y: -64
                width: 124
                height: 124
                radius: Style.round
                color: Qt.alpha(Style.white, 0.2)
                borderColor: Style.plum
                borderWidth: 11
            }
        }
    }
}
