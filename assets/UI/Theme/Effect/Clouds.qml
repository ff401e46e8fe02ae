import QtQuick

// A few soft clouds that cross the sky slowly, each at its own height and pace.
Item {
    id: sky

    property color color: "white"
    property real opacityOf: 0.8
    property int count: 3
    property real seconds: 70

    anchors.fill: parent

    Repeater {
        model: sky.count

        Item {
            id: cloud

            required property int index

            y: 140 + index * 230
            width: 320 - index * 40
            height: width * 0.45
            opacity: sky.opacityOf

            Rectangle { x: 0; y: parent.height * 0.45; width: parent.width; height: parent.height * 0.55; radius: height / 2; color: sky.color; antialiasing: true }
            Rectangle { x: parent.width * 0.18; y: parent.height * 0.15; width: parent.width * 0.38; height: width; radius: width / 2; color: sky.color; antialiasing: true }
            Rectangle { x: parent.width * 0.45; y: 0; width: parent.width * 0.42; height: width; radius: width / 2; color: sky.color; antialiasing: true }

            NumberAnimation on x {
                from: cloud.index % 2 ? sky.width + 40 : -cloud.width - 40
                to: cloud.index % 2 ? -cloud.width - 40 : sky.width + 40
                duration: sky.seconds * 1000 * (1 + cloud.index * 0.3)
                loops: Animation.Infinite
            }
        }
    }
}
