import QtQuick
import kit

// The picture of an item. It fills its parent, unless that has no size.
Icon {
    required property int itemId

    size: parent && parent.width > 0 ? Math.min(parent.width, parent.height) : 120
    source: "UI/Prop/" + itemId
}
