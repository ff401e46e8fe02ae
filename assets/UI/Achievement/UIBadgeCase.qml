import QtQuick
import Zeil
import kit
import common

Page {
    UIBadgeCase {
        closeButton: dialog.closeButton
        ui_cell: cellTemplate
        badgeNumDes: count
        cases: [all, holidays, missions, limited]
        noGO: empty
        scrollViewGO: view
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 1020
            titleId: 108404

            Label {
                id: count
                objectName: "Text_describe"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Style.softInk
            }
            TabBar {
                objectName: "CaseToggle"
                Tab {
                    id: all
                    objectName: "Case1"
                    textId: 108405
                }
                Tab {
                    id: holidays
                    objectName: "Case2"
                    textId: 108406
                }
                Tab {
                    id: missions
                    objectName: "Case3"
                    textId: 108407
                }
                Tab {
                    id: limited
                    objectName: "Case4"
                    textId: 108408
                }
            }
            Item {
                width: parent.width
                height: 1100
                Paragraph {
                    id: empty
                    objectName: "No"
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    textId: 108409
                    color: Style.softInk
                }
                ScrollView {
                    id: view
                    objectName: "ScrollView"
                    anchors.fill: parent
                    clip: true
                    Grid {
                        objectName: "Content"
                        width: view.width
                        columns: 3
                        spacing: Style.gap
                        Prototype {
                            id: cellTemplate
                            objectName: "HD_Madel_cell"
                            BadgeCell {
                            }
                        }
                    }
                }
            }
        }
    }
}
