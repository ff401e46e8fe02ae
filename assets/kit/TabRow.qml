import QtQuick

// What the Tabs of one bar share.
Row {
    readonly property real tabWidth: width / Math.max(visibleChildren.length, 1)
    readonly property ToggleGroup group: ToggleGroup {
    }
}
