import QtQuick
import Zeil
import "../Game"

// What lies behind the pages: the landscape, and the board in front of it.
Item {
    anchors.fill: parent
    z: -1

    GameSceneController {
        board: game
    }

    Item {
        objectName: "Bg"
        anchors.fill: parent

        ThemeChange {
        }
    }
    Board {
        id: game
        objectName: "Game"
    }
}
