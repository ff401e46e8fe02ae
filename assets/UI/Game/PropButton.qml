import QtQuick
import Zeil
import kit

// A prop button of the level page: the prop's picture, and a badge with the count owned or the price.
RoundButton {
    id: button

    required property int propId

    objectName: String(propId)
    size: 170
    icon: "UI/Prop/" + propId

    Animator {
        Clip {
            trigger: "Shake"
            length: 0.6
            Track {
                property: "rotation"
                values: [0, -12, 10, -8, 5, 0]
            }
        }
    }
    Item {
        objectName: "Normal"
        anchors.fill: parent

        Badge {
            objectName: "Count"
            anchors.horizontalCenter: parent.horizontalCenter
            y: button.size - 34
            label.objectName: "Text"

            Icon {
                objectName: "Image"
                anchors.centerIn: parent
                size: 44
                glyph: "plus"
                color: Style.gold
                visible: false
            }
        }
        Badge {
            objectName: "Coast"
            anchors.horizontalCenter: parent.horizontalCenter
            y: button.size - 34
            color: Style.amber
            width: coin.width + price.width + 40
            label.visible: false

            Row {
                anchors.centerIn: parent
                spacing: 4
                Icon {
                    id: coin
                    size: 36
                    source: "UI/Prop/10010"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    id: price
                    objectName: "Text"
                    size: Style.smallText
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    Sparks {
        objectName: "EF_Clicked"
        anchors.centerIn: parent
        width: 80
        height: 80
        autoplay: false
        burst: 10
    }
}
