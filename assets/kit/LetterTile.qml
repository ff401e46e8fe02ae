import QtQuick

// A letter on a plate, for logos and examples.
Plate {
    id: tile

    property alias text: letter.text
    property alias label: letter
    property int size: 120

    width: size
    height: size
    radius: size * 0.2
    lip: size * 0.08

    Label {
        id: letter
        width: tile.width
        height: tile.height - tile.lip
        size: tile.size * 0.62
    }
}
