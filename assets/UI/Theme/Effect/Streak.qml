import QtQuick

// Now and then a shooting star crosses the upper sky.
Item {
    id: sky

    anchors.fill: parent

    Rectangle {
        id: streak
        width: 180
        height: 5
        radius: 2.5
        rotation: 25
        color: "#FFF6DA"
        opacity: 0
        antialiasing: true

        SequentialAnimation {
            running: true
            loops: Animation.Infinite
            PauseAnimation { duration: 3500 }
            ParallelAnimation {
                NumberAnimation { target: streak; property: "x"; from: sky.width * 0.15; to: sky.width * 0.7; duration: 900 }
                NumberAnimation { target: streak; property: "y"; from: sky.height * 0.08; to: sky.height * 0.22; duration: 900 }
                SequentialAnimation {
                    NumberAnimation { target: streak; property: "opacity"; to: 1; duration: 200 }
                    NumberAnimation { target: streak; property: "opacity"; to: 0; duration: 700 }
                }
            }
        }
    }
}
