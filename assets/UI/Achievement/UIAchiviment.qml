import QtQuick
import Zeil
import kit
import common

Page {
    UIAchiviment {
        closeButton: dialog.closeButton
        btn_bag: bag
        ui_cell: cellTemplate
        scrollRect: view
        viewPort: view
        content: column
        giftTips: tips
    }

    Panel {
        Dialog {
            id: dialog
            width: 1040
            titleId: 108410

            ScrollView {
                id: view
                objectName: "Panel"
                width: parent.width
                height: Math.min(1300, column.height)
                clip: true

                Column {
                    id: column
                    objectName: "Content"
                    width: view.width
                    spacing: Style.gap
                    Prototype {
                        id: cellTemplate
                        objectName: "Panel"
                        MissionCell {
                        }
                    }
                }
            }
            GlyphButton {
                id: bag
                objectName: "MedalBag"
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: "info"
                visible: false
            }
            Plate {
                id: tips
                objectName: "RewardTips"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 600
                height: 120
                visible: false
                TouchArea {
                    objectName: "CloseButton"
                    anchors.fill: parent
                }
            }
        }
    }
}
