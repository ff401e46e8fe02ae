import QtQuick
import Zeil
import kit
import common

Page {
    UIGuideInfoChangeName {
        btn: name
    }

    Panel {
        GuideTip {
            y: parent.height * 0.36
            textId: 114180
        }
        Button {
            id: name
            objectName: "NameBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.36 + 330
            color: Style.amber
            icon: "kit/art/edit"
            textId: 114181
        }
    }
}
