import QtQuick

// A wide band of light that breathes slowly: the aurora, or mist over a moor.
Item {
    id: band

    property color color: "#5CF2B5"
    property real upper: 0.15
    property real thickness: 0.18
    property real strength: 0.35

    anchors.fill: parent

    Rectangle {
        y: band.height * band.upper
        width: band.width + 200
        height: band.height * band.thickness
        radius: height / 2
        color: band.color
        antialiasing: true

        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { from: band.strength * 0.3; to: band.strength; duration: 4200; easing.type: Easing.InOutSine }
            NumberAnimation { from: band.strength; to: band.strength * 0.3; duration: 4200; easing.type: Easing.InOutSine }
        }
        SequentialAnimation on x {
            loops: Animation.Infinite
            NumberAnimation { from: -160; to: -40; duration: 9000; easing.type: Easing.InOutSine }
            NumberAnimation { from: -40; to: -160; duration: 9000; easing.type: Easing.InOutSine }
        }
    }
}
