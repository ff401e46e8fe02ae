import QtQuick

// Scrolls the one item in it, up and down or, if `horizontal`, sideways.
Flickable {
    property bool horizontal: false
    property bool scrollable: true
    readonly property Item content: contentItem.children.length > 0 ? contentItem.children[0] : null

    clip: true
    interactive: scrollable
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    maximumFlickVelocity: 7000
    flickDeceleration: 4000
    contentWidth: horizontal && content ? content.width : width
    contentHeight: !horizontal && content ? content.height : height
}
