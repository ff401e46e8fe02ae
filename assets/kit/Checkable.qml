import QtQuick

// A button that is on or off. Of those that share a `ToggleGroup` one is on.
Pressable {
    id: toggle

    property bool isOn: false
    property ToggleGroup group: null

    function joinGroup() {
        if (isOn && group)
            group.select(toggle);
    }

    onClicked: isOn = group ? true : !isOn
    onIsOnChanged: joinGroup()
    Component.onCompleted: joinGroup()
}
