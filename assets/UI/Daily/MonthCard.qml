import QtQuick
import Zeil
import kit

// A month of daily puzzles: its name with arrows to the months around it, the bar of solved days with the milestones,
// and the grid of days from Sunday to Saturday.
Slab {
    id: card

    readonly property var weekdays: ["So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"]

    width: 960
    height: 1260
    radius: Style.largeRadius
    color: Style.sand

    UIDailyCalendarMonth {
        year: yearText
        monthName: nameText
        monthNumber: numberText
        slider: bar
        sliderFill: milestones
        leftArrow: previous
        rightArrow: following
        days: grid
        rewards: milestones
    }

    GlyphButton {
        id: previous
        objectName: "Previous"
        x: Style.gap
        y: 40
        glyph: "back"
        color: Style.plum
    }
    GlyphButton {
        id: following
        objectName: "Next"
        anchors.right: parent.right
        anchors.rightMargin: Style.gap
        y: 40
        glyph: "next"
        color: Style.plum
    }
    Label {
        id: nameText
        objectName: "Month"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: 560
        height: 80
        size: Style.titleText
        color: Style.plum
    }
    Label {
        id: yearText
        objectName: "Year"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 300
        height: 50
        size: Style.smallText
        color: Style.softInk
    }
    Label {
        id: numberText
        visible: false
    }

    ProgressBar {
        id: bar
        objectName: "Bar"
        x: 90
        y: 320
        width: card.width - 180
        height: 44
    }
    Item {
        id: milestones
        objectName: "Milestones"
        x: bar.x + 6
        y: bar.y - 60
        width: bar.width - 12
        height: 150

        Milestone {
            objectName: "Milestone0"
            itemId: 10010
        }
        Milestone {
            objectName: "Milestone1"
            itemId: 10003
        }
        Milestone {
            objectName: "Milestone2"
            itemId: 10002
        }
        Milestone {
            objectName: "Milestone3"
            itemId: 10010
        }
    }

    Row {
        x: grid.x
        y: 440
        Repeater {
            model: card.weekdays

            Label {
                required property string modelData

                width: 128
                height: 56
                text: modelData
                size: Style.smallText
                color: Style.softInk
            }
        }
    }
    Grid {
        id: grid
        objectName: "Days"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 500
        columns: 7

        Repeater {
            model: 42

            DayCell {
                required property int index

                objectName: "Cell" + index
            }
        }
    }
}
