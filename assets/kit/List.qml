import QtQuick

// A ScrollView that stacks its children. Code adds rows to `ScrollView::Content`.
ScrollView {
    id: list

    default property alias rows: column.data
    property alias spacing: column.spacing

    Column {
        id: column
        width: list.width
        spacing: Style.smallGap
    }
}
