import QtQuick

// A switch.
Checkable {
    id: toggle

    width: 170

    Card {
        id: track
        anchors.centerIn: parent
        width: toggle.width
        height: 92
        radius: Style.round
        color: toggle.isOn ? Style.green : Style.stone

        Plate {
            x: toggle.isOn ? track.width - width - 8 : 8
            y: 7
            width: 74
            height: 78
            radius: Style.round
            lip: 5

            Behavior on x  {
                NumberAnimation {
                    duration: Style.quickMs
                }
            }
        }
    }
}
