import QtQuick
import kit

// One side of the choice: a heading, the values of one copy, and the button that picks it.
Column {
    id: side

    property alias headingId: heading.textId

    width: (parent.width - Style.gap) / 2
    spacing: Style.smallGap

    Label {
        id: heading
        width: parent.width
        size: Style.text + 4
        color: Style.plum
    }

    Column {
        objectName: "Text"
        width: parent.width
        spacing: 4

        Repeater {
            model: [["Level", 70090], ["Daily", 70091], ["Coin", 70092], ["Themes", 70093], ["TotalLogins", 107015], ["BadgeNumber", 107010], ["Date", 70110]]
            Column {
                required property var modelData
                objectName: modelData[0]
                width: side.width

                Label {
                    width: parent.width
                    size: 34
                    textId: modelData[1]
                    opacity: 0.7
                }
                Label {
                    objectName: "Text"
                    width: parent.width
                    size: modelData[0] === "Date" ? 34 : 44
                }
            }
        }
    }

    Button {
        objectName: "Button"
        width: parent.width
        textId: 70089
    }
}
