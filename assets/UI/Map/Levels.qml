pragma ComponentBehavior: Bound
import QtQuick
import Zeil
import kit

// The ten levels of the chosen chapter, in two columns.
Grid {
    anchors {
        left: parent ? parent.left : undefined
        top: parent ? parent.top : undefined
        leftMargin: 20
        topMargin: 464
    }
    columns: 2
    spacing: 20

    component Level: Pressable {
        width: 490
        height: 160

        Plate {
            anchors.fill: parent
            radius: 36
            color: current.visible ? Style.amber : interactable ? Style.cream : Style.stone
        }
        Label {
            objectName: "SerialNumber"
            x: 30
            width: 110
            height: parent.height - 10
            size: Style.largeText
            color: Style.plum
        }
        Label {
            objectName: "ThemeText"
            x: 150
            width: parent.width - 180
            height: parent.height - 10
            horizontalAlignment: Text.AlignLeft
            size: Style.smallText
            elide: Text.ElideRight
        }
        Icon {
            objectName: "itemLock"
            x: 300
            anchors.verticalCenter: parent.verticalCenter
            size: 70
            emoji: "🔒"
        }
        Icon {
            id: current
            objectName: "Current"
            x: parent.width - 70
            y: -10
            size: 64
            emoji: "📍"
            visible: false
        }
    }

    Level {
        objectName: "Lev0"
    }
    Level {
        objectName: "Lev1"
    }
    Level {
        objectName: "Lev2"
    }
    Level {
        objectName: "Lev3"
    }
    Level {
        objectName: "Lev4"
    }
    Level {
        objectName: "Lev5"
    }
    Level {
        objectName: "Lev6"
    }
    Level {
        objectName: "Lev7"
    }
    Level {
        objectName: "Lev8"
    }
    Level {
        objectName: "Lev9"
    }
}
