import QtQuick
import Zeil
import kit
import common

// Other games of ours, a few at a time.
Page {
    UIAppRecommend {
        closeButton: dialog.closeButton
        scrollView: view
        contentTran: content
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Title"
            titleId: 113300

            ScrollView {
                id: view
                objectName: "Scroll View"
                width: parent.width
                height: 900

                Column {
                    id: content
                    objectName: "Content"
                    width: view.width
                    topPadding: Style.smallGap
                    bottomPadding: Style.smallGap
                    spacing: Style.gap
                }
            }
        }
    }
}
