import QtQuick
import Zeil
import kit

// Centred rows of reward cells. Bind it to a `Ref<RewardList>` part, and call `Show`.
Grid {
    id: grid

    property int maxColumns: 3
    property real cellWidth: 232
    property color cellColor: Style.sand
    property color textColor: Style.ink
    property string countFormat: "× {0}"
    readonly property alias count: list.count

    // Even rows: four rewards in three columns stand two and two.
    columns: Math.max(1, Math.ceil(count / Math.max(1, Math.ceil(count / maxColumns))))
    spacing: cellWidth * 0.13

    RewardList {
        id: list
        cell: prototype
    }
    Prototype {
        id: prototype
        objectName: "Reward"

        RewardCell {
            id: cell

            readonly property int inLastRow: grid.count % grid.columns
            readonly property int gaps: Positioner.index >= grid.count - inLastRow ? grid.columns - inLastRow : 0

            width: grid.cellWidth
            color: grid.cellColor
            textColor: grid.textColor
            countFormat: grid.countFormat
            transform: Translate {
                x: cell.gaps * (cell.width + grid.spacing) / 2
            }
        }
    }
}
