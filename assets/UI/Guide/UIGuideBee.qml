import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideBee {
        closeBtn: ok
    }

    Panel {
        Dialog {
            titleId: 114120
            closable: false

            Item {
                width: parent.width
                height: 260

                Icon {
                    id: bee
                    anchors.centerIn: parent
                    size: 220
                    emoji: "🐝"
                }
                Animator {
                    Clip {
                        autoplay: true
                        loop: true
                        length: 1.2
                        Track {
                            target: bee
                            property: "y"
                            values: [20, 0, 20]
                            easing: Easing.InOutSine
                        }
                        Track {
                            target: bee
                            property: "rotation"
                            values: [-6, 6, -6]
                            easing: Easing.InOutSine
                        }
                    }
                }
            }
            Paragraph {
                size: Style.text
                horizontalAlignment: Text.AlignHCenter
                textId: 114121
            }
            Button {
                id: ok
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 114016
            }
        }
    }
}
