import QtQuick
import Zeil
import kit
import common

// PENDING(home)
Page {
    UIHomePage {}

    Panel {
        full: true

        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 320; size: Style.hugeText; text: "Zeil Grund" }
    }
}
