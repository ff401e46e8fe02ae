import QtQuick

// Points of light that glow and fade in turn: stars, sparkles, fireflies (which also wander a little).
Item {
    id: field

    property int count: 26
    property color color: "white"
    property real size: 10
    property real upper: 0
    property real lower: 0.5  // of the height
    property real wander: 0

    anchors.fill: parent

    Repeater {
        model: field.count

        Rectangle {
            id: spark

            required property int index
            property real dx

            x: ((index * 613) % 1000) / 1000 * field.width + dx
            y: field.height * (field.upper + (field.lower - field.upper) * ((index * 271) % 1000) / 1000)
            width: field.size * (0.6 + (index % 5) / 6)
            height: width
            radius: width / 2
            color: field.color
            antialiasing: true

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                PauseAnimation { duration: (spark.index * 433) % 2400 }
                NumberAnimation { from: 0.15; to: 1; duration: 1400; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1; to: 0.15; duration: 1600; easing.type: Easing.InOutSine }
            }
            SequentialAnimation on dx {
                loops: Animation.Infinite
                running: field.wander > 0
                NumberAnimation { to: field.wander; duration: 3000 + spark.index * 120; easing.type: Easing.InOutSine }
                NumberAnimation { to: -field.wander; duration: 3000 + spark.index * 120; easing.type: Easing.InOutSine }
            }
        }
    }
}
