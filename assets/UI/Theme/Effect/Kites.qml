import QtQuick

// Kites on their strings, swaying in the wind.
Item {
    id: field

    property int count: 3
    property var colors: ["#F5A623", "#E86FA8", "#7FB5F0"]
    property real size: 42
    property real upper: 0.55

    anchors.fill: parent

    Repeater {
        model: field.count

        Item {
            id: flier

            required property int index
            property real dx
            property real dy

            x: field.width * (0.2 + 0.3 * index) + dx
            y: field.height * (field.upper + 0.06 * index) + dy
            width: field.size
            height: field.size

            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 1.6; height: width; rotation: 45
                color: field.colors[flier.index % field.colors.length]; antialiasing: true
            }
            Rectangle {
                x: parent.width / 2; y: parent.height; width: 3; height: 260; color: "#FFFFFF"; opacity: 0.7
            }

            SequentialAnimation on dx {
                loops: Animation.Infinite
                NumberAnimation { to: 160; duration: 5200 + flier.index * 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: -160; duration: 5200 + flier.index * 700; easing.type: Easing.InOutSine }
            }
            SequentialAnimation on dy {
                loops: Animation.Infinite
                NumberAnimation { to: -70; duration: 2300 + flier.index * 400; easing.type: Easing.InOutSine }
                NumberAnimation { to: 50; duration: 2300 + flier.index * 400; easing.type: Easing.InOutSine }
            }
        }
    }
}
