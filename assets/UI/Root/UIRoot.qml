import QtQuick
import Zeil
import kit

// Everything that outlasts a page: the page system with its top bar, the toast and the input lock.
Item {
    objectName: "UIRoot"
    anchors.fill: parent

    InputLockManager { lockPanel: lock }

    Item { id: hidden; objectName: "HiddenPages"; anchors.fill: parent; visible: false }
    Item {
        id: pages
        objectName: "Pages"
        anchors.fill: parent

        PageManager { pageRoot: pages; hiddenPageRoot: hidden }
        TopBar {}
    }
    ToastLine {}
    TouchArea { id: lock; objectName: "InputLock"; anchors.fill: parent; silent: true }
}
