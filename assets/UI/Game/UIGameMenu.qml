import QtQuick
import Zeil
import kit

// The level page. The board lies behind it, so it must let touches through.
// PENDING(level)
Item {
    anchors.fill: parent

    UiGameMenu { topThemeText: theme; selectText: selected }

    Panel {
        full: true

        Heading { id: theme; y: Style.topBar + Style.gap; width: parent.width; color: Style.gold }
        Heading { id: selected; y: 360; width: parent.width }
    }
}
