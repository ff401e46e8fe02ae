import QtQuick
import Zeil
import kit

// The season's banner across the top of a battle-pass page. The page puts the season's picture on "Bg".
Card {
    id: banner
    property alias image: picture
    default property alias overlay: holder.data

    objectName: "Banner"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 804
    height: 264
    color: Style.plum

    Picture {
        id: picture
        objectName: "Bg"
        anchors.centerIn: parent
        width: banner.width - 24
        height: banner.height - 24
        source: "UI/Battle/Sommer"
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
