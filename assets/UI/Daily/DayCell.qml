import QtQuick
import Zeil
import kit

// One day of the calendar: its number, a ring for today and a star once it is solved. Days still to come are pale.
Item {
    id: cell

    property alias number: plain.text

    width: 128
    height: 136

    UIDailyCalendarDay {
        unlocked: open
        dayNumber: plain
        todayRoot: today
        todayNumber: todayText
        starRoot: star
        starLight: lit
        button: touch
    }

    Pressable {
        id: touch
        objectName: "Button"
        anchors.fill: parent
    }
    Slab {
        id: open
        anchors.fill: parent
        anchors.margins: 6
        radius: Style.radius
        color: Style.cream
        visible: false
    }
    Label {
        id: plain
        objectName: "Day"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 100
        height: 64
        size: Style.text
        color: open.visible ? Style.ink : Style.stone
    }
    Item {
        id: today
        anchors.fill: parent
        visible: false

        Slab {
            anchors.fill: parent
            anchors.margins: 6
            radius: Style.radius
            color: Style.amber
            sheen: 0.25
        }
        Label {
            id: todayText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 100
            height: 64
            size: Style.text
            color: Style.ink
        }
    }
    Item {
        id: star
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: 44
        height: 44
        visible: false

        Icon {
            anchors.fill: parent
            glyph: "star"
            color: Qt.rgba(0.23, 0.18, 0.29, 0.18)
        }
        Icon {
            id: lit
            anchors.fill: parent
            glyph: "star"
            color: Style.amber
            visible: false
        }
    }
}
