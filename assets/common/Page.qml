import QtQuick

// The root of every page's template. It holds the page's class and a `Panel`.
Item {
    anchors.fill: parent
}
