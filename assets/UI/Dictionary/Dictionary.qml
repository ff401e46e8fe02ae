import QtQuick
import Zeil
import kit
import common

Page {
    DictionaryPage {
        tittle: dialog.titleLabel
        aGameObj: entry
        m_errorObj: error
        m_loadingObj: loading
        closeButton: dialog.closeButton
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "BG_Max"
            titleLabel.objectName: "Title"

            Item {
                width: parent.width
                height: 1040

                ScrollView {
                    id: view
                    objectName: "Scroll View"
                    anchors.fill: parent

                    Plate {
                        id: entry
                        objectName: "Img_Violet_Bg"
                        width: view.width
                        height: Math.max(definition.height + 2 * Style.gap, view.height)
                        color: Style.sand
                        lip: 0

                        Label {
                            id: definition
                            objectName: "Text_Des_1"
                            x: Style.gap
                            y: Style.gap
                            width: parent.width - 2 * Style.gap
                            wrapMode: Text.Wrap
                            fontSizeMode: Text.FixedSize
                            horizontalAlignment: Text.AlignLeft
                            transformOrigin: Item.Top
                        }
                    }
                }

                Paragraph {
                    id: error
                    objectName: "Text_Error_Des"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Style.gap
                    color: Style.red
                    textId: 105901
                    visible: false
                }

                Icon {
                    id: loading
                    objectName: "Image_Loading"
                    anchors.centerIn: parent
                    glyph: "ring"
                    color: Style.plum
                    size: 140
                    visible: false

                    RotationAnimation on rotation  {
                        from: 0
                        to: 360
                        duration: 1200
                        loops: Animation.Infinite
                        running: loading.visible
                    }
                }
            }
        }
    }
}
