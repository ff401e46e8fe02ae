import QtQuick
import "../Effect"

// The moving decoration of the theme "Lavendelfeld".
Item {
    anchors.fill: parent

    Flutter {
    }
}
