pragma ComponentBehavior: Bound
import QtQuick

// The game's name, in two rows of letter tiles.
Column {
    id: logo

    property int size: 130
    property color topColor: Style.amber
    property color bottomColor: Style.cream

    spacing: size * 0.08

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: logo.spacing
        Repeater {
            model: ["Z", "E", "I", "L"]
            LetterTile {
                required property string modelData
                text: modelData
                size: logo.size
                color: logo.topColor
            }
        }
    }
    Row {
        spacing: logo.spacing
        Repeater {
            model: ["G", "R", "U", "N", "D"]
            LetterTile {
                required property string modelData
                text: modelData
                size: logo.size
                color: logo.bottomColor
            }
        }
    }
}
