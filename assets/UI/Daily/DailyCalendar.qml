import QtQuick
import Zeil
import kit
import common

// The daily puzzles, month by month: pick a day and play it, today for free and an earlier day for coins.
Page {
    UIDailyCalendar {
        scrollView: view
        nextButton: next
        playButton: play
        selectedDayState: chosen
        costRoot: cost
        costText: cost.label
        selected: marker
    }

    Panel {
        full: true

        Slab {
            anchors.fill: parent
            color: Style.glass
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar + 10
            textId: 109001
            size: Style.titleText
        }

        Item {
            id: months
            objectName: "Months"
            x: 0
            y: Style.topBar + 120
            width: parent.width
            height: card.height

            UIDailyCalendarScrollView {
                id: view
                monthItem: card
            }
            MonthCard {
                id: card
                objectName: "Month"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        Item {
            id: marker
            objectName: "Selected"
            width: 128
            height: 136
            visible: false

            Slab {
                anchors.fill: parent
                radius: Style.radius
                color: "transparent"
                borderColor: Style.plum
                borderWidth: 8
            }
            Animator {
                Clip {
                    trigger: "Select"
                    length: 0.3
                    Track {
                        property: "scale"
                        values: [0.8, 1.12, 1]
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: months.y + months.height + Style.gap
            spacing: Style.gap

            DayCell {
                id: chosen
                objectName: "Chosen"
                anchors.verticalCenter: parent.verticalCenter
            }
            Button {
                id: play
                objectName: "Play"
                width: 560
                height: 150
                textId: 109002

                Badge {
                    id: cost
                    objectName: "Cost"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.top
                    visible: false
                }
            }
            Button {
                id: next
                objectName: "NextLevel"
                width: 560
                height: 150
                textId: 109003
                visible: false
            }
        }
    }
}
