import QtQuick
import Zeil
import kit
import common

Page {
    UISyncUserBaseChoose {
    }

    Panel {
        Dialog {
            closable: false
            titleId: 70084

            Row {
                width: parent.width
                spacing: Style.gap

                SyncColumn {
                    objectName: "EventLeft"
                    headingId: 70085
                }
                SyncColumn {
                    objectName: "EventRight"
                    headingId: 70086
                }
            }
        }
    }
}
