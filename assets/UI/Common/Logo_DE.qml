import QtQuick
import Zeil
import kit

// The game's name in letter tiles: ZEIL on selected tiles, GRUND on plain ones, both in the theme's colours.
Item {
    id: logo

    readonly property int tile: 150
    readonly property int gap: 12

    LogoTheme {
        logoImage_high: [z, e, i, l]
        logoImage_low: [g, r, u, n, d]
        logoCharSelect: [z.label, e.label, i.label, l.label]
        logoChar: [g.label, r.label, u.label, n.label, d.label]
    }

    component Tile: LetterTile {
        size: logo.tile
    }

    Row {
        x: -width / 2
        y: 0
        spacing: logo.gap
        Tile {
            id: z
            objectName: "Z"
            text: "Z"
        }
        Tile {
            id: e
            objectName: "E"
            text: "E"
        }
        Tile {
            id: i
            objectName: "I"
            text: "I"
        }
        Tile {
            id: l
            objectName: "L"
            text: "L"
        }
    }
    Row {
        x: -width / 2
        y: logo.tile + logo.gap
        spacing: logo.gap
        Tile {
            id: g
            objectName: "G"
            text: "G"
        }
        Tile {
            id: r
            objectName: "R"
            text: "R"
        }
        Tile {
            id: u
            objectName: "U"
            text: "U"
        }
        Tile {
            id: n
            objectName: "N"
            text: "N"
        }
        Tile {
            id: d
            objectName: "D"
            text: "D"
        }
    }
}
