import QtQuick

// A row of Tabs that share its width.
Card {
    id: bar

    default property alias tabs: row.data

    width: parent.width
    height: Style.touch
    radius: Style.round

    TabRow {
        id: row
        width: bar.width
    }
}
