import QtQuick

// A row of Tabs that share its width.
Card {
    id: bar

    default property alias tabs: row.data

    width: parent.width
    height: Style.touch
    radius: Style.round

    Row {
        id: row

        readonly property real tabWidth: bar.width / Math.max(visibleChildren.length, 1)
        readonly property ToggleGroup group: ToggleGroup {}
    }
}
