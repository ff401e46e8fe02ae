import QtQuick
import Zeil

// A touch area that gives way, with all in it, while it is pressed. The base of every button.
TouchArea {
    id: area

    property real give: pressed ? 0.94 : 1

    implicitWidth: Style.touch
    implicitHeight: Style.touch
    transform: Scale {
        origin.x: area.width / 2
        origin.y: area.height / 2
        xScale: area.give
        yScale: area.give
    }

    Behavior on give  {
        NumberAnimation {
            duration: Style.quickMs
        }
    }
}
