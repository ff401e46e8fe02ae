import QtQuick

// The slowly turning shine behind a prize.
Icon {
    id: rays

    size: 520
    glyph: "rays"
    color: Style.gold

    RotationAnimation on rotation  {
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
        running: rays.visible
    }
}
