import QtQuick
import Zeil
import kit

// Everything that outlasts a page: the page system with its top bar, the toast and the input lock.
Item {
    objectName: "UIRoot"
    anchors.fill: parent

    InputLockManager {
        lockPanel: lock
        refusedMark: refused
    }

    Item {
        id: hidden
        objectName: "HiddenPages"
        anchors.fill: parent
        visible: false
    }
    Item {
        id: pages
        objectName: "Pages"
        anchors.fill: parent

        PageManager {
            pageRoot: pages
            hiddenPageRoot: hidden
        }
        TopBar {
        }
    }
    ToastLine {
    }
    TouchArea {
        id: lock
        objectName: "InputLock"
        anchors.fill: parent
        silent: true

        // Marks a press that the lock holds back, so that the player sees it was heard and the game is busy.
        Rectangle {
            id: refused
            objectName: "Refused"
            width: Style.touch
            height: Style.touch
            radius: width / 2
            color: "transparent"
            border {
                width: 8
                color: Style.cream
            }
            opacity: 0
            Animator {
                Clip {
                    trigger: "Refuse"
                    length: 0.45
                    Track {
                        property: "opacity"
                        values: [0.9, 0]
                    }
                    Track {
                        property: "scale"
                        values: [0.5, 1.3]
                    }
                }
            }
        }
    }
}
