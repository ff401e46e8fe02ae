import QtQuick
import "../Effect"

// The moving decoration of the theme "Morgenwiese".
Item {
    anchors.fill: parent

    Flutter {
    }
}
