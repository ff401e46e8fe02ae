import QtQuick
import Zeil
import kit

// A prop of a bundle: its picture and "Count".
Row {
    property alias source: icon.source
    spacing: 4
    Icon {
        id: icon
        objectName: "Image"
        anchors.verticalCenter: parent.verticalCenter
        size: 60
    }
    Label {
        objectName: "Count"
        anchors.verticalCenter: parent.verticalCenter
        size: Style.text
    }
}
