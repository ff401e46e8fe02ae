import QtQuick

// Keeps one of its toggles on.
QtObject {
    property var current: null

    function select(toggle) {
        const before = current;
        current = toggle;
        if (before && before !== toggle)
            before.isOn = false;
    }
}
