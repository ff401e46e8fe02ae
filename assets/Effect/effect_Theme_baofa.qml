import QtQuick
import kit
import common

Burst {
    color: Style.white

    Confetti {
        anchors.centerIn: parent
        burst: 28
        life: 1.2
        speed: 1500
    }
}
