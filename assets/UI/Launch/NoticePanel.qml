import QtQuick
import Zeil
import kit

LaunchPanel {
    id: panel
    objectName: "UINotice"

    resources: UINotice {
        title: panel.titleLabel
        content: message
        button: action
    }

    ScrollView {
        width: parent.width
        height: Math.min(message.height, 640)

        Paragraph {
            id: message
            objectName: "Content"
        }
    }
    Button {
        id: action
        objectName: "Button"
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
