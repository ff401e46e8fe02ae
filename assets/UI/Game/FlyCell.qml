import QtQuick
import kit

// A tile in flight from the board.
Item {
    width: 98
    height: 92

    Item {
        objectName: "Root"
        anchors.fill: parent

        TileFace {
            color: Style.amber
        }
        TileLetter {
            objectName: "Character"
        }
    }
}
