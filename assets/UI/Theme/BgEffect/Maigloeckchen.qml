import QtQuick
import "../Effect"

// The moving decoration of the theme "Maiglöckchen".
Item {
    anchors.fill: parent

    Flutter {
    }
}
