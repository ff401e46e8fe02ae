import QtQuick
import Zeil
import kit
import common

Page {
    UIBadgeCaseNew {
        closeButton: dialog.closeButton
        tab1Mould: tabMould
        scrollRect: view
        cases: [first, second, third, fourth]
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 1020
            titleId: 108404

            TabBar {
                objectName: "CaseToggle"
                Tab {
                    id: first
                    objectName: "Case1"
                    textId: 108301
                }
                Tab {
                    id: second
                    objectName: "Case2"
                    textId: 108302
                }
                Tab {
                    id: third
                    objectName: "Case3"
                    textId: 108303
                }
                Tab {
                    id: fourth
                    objectName: "Case4"
                    textId: 108304
                }
            }
            ScrollView {
                id: view
                objectName: "ScrollView"
                width: parent.width
                height: 1200
                clip: true
                Column {
                    objectName: "Content"
                    width: view.width
                    Prototype {
                        id: tabMould
                        objectName: "Group1"
                        BadgeCaseTab {
                        }
                    }
                }
            }
        }
    }
}
