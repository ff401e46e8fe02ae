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

    component Tile: LetterTile { size: logo.tile }

    Row {
        x: -width / 2
        y: 0
        spacing: logo.gap
        Tile { id: z; text: "Z" }
        Tile { id: e; text: "E" }
        Tile { id: i; text: "I" }
        Tile { id: l; text: "L" }
    }
    Row {
        x: -width / 2
        y: logo.tile + logo.gap
        spacing: logo.gap
        Tile { id: g; text: "G" }
        Tile { id: r; text: "R" }
        Tile { id: u; text: "U" }
        Tile { id: n; text: "N" }
        Tile { id: d; text: "D" }
    }
}
