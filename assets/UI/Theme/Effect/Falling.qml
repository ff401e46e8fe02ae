import QtQuick

// Small things that drift down (or, with a negative `fall`, up) the screen in a gentle sway, each on its own beat.
Item {
    id: field

    property int count: 24
    property color color: "white"
    property real size: 16
    property real stretch: 1      // height against width: petals and rain are not round
    property real roundness: 0.5  // of the shorter side
    property real fall: 1         // screens per cycle, negative rises
    property real seconds: 14
    property real sway: 60
    property real spin: 0
    property real fade: 0.85

    anchors.fill: parent

    Repeater {
        model: field.count

        Item {
            id: flake

            required property int index
            readonly property real share: ((index * 7919) % 97) / 97
            readonly property real scaleBy: 0.6 + ((index * 31) % 10) / 12

            x: ((index * 379) % 1000) / 1000 * field.width
            width: field.size * scaleBy
            height: width * field.stretch
            opacity: field.fade

            Rectangle {
                id: body
                width: parent.width
                height: parent.height
                radius: Math.min(width, height) * field.roundness
                color: field.color
                antialiasing: true
            }

            NumberAnimation on y {
                from: field.fall > 0 ? -60 : field.height + 60
                to: field.fall > 0 ? field.height + 60 : -60
                duration: field.seconds * 1000 * (0.75 + flake.share * 0.5)
                loops: Animation.Infinite
                running: true
            }
            SequentialAnimation {
                running: true
                loops: Animation.Infinite
                NumberAnimation { target: body; property: "x"; from: -field.sway; to: field.sway; duration: 2600 + flake.index * 90; easing.type: Easing.InOutSine }
                NumberAnimation { target: body; property: "x"; from: field.sway; to: -field.sway; duration: 2600 + flake.index * 90; easing.type: Easing.InOutSine }
            }
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 9000 + flake.index * 300
                loops: Animation.Infinite
                running: field.spin !== 0
            }
        }
    }
}
