import QtQuick
import Zeil
import kit
import common

// Coins for props: pick what you need, and trade.
Page {
    UIExchange {
        coinText: price
        cell: prototype
        cellParent: group
        btnOk: ok
        btnClose: dialog.closeButton
    }

    Panel {
        objectName: "Panel"

        Dialog {
            id: dialog
            titleId: 109501

            Paragraph {
                id: hint
                textId: 109502
                size: 46
            }

            Prototype {
                id: prototype
                objectName: "Icon"

                Pressable {
                    width: 240
                    height: 280

                    Card {
                        objectName: "ChoiceBg"
                        anchors.fill: parent
                        Slab {
                            objectName: "Choice"
                            anchors.fill: parent
                            radius: Style.radius
                            color: "transparent"
                            borderColor: Style.green
                            borderWidth: 10
                            visible: false
                        }
                    }
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 24
                        width: 160
                        height: 160
                        PropIcon {
                            objectName: "Icon"
                            itemId: 10002
                        }
                    }
                    Label {
                        objectName: "Number"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 196
                        width: 200
                        height: 60
                        size: Style.text
                        color: Style.ink
                    }
                    Icon {
                        objectName: "Highlight"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: -16
                        size: 72
                        glyph: "check"
                        color: Style.green
                        visible: false
                    }
                }
            }
            Row {
                id: group
                objectName: "Group"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.smallGap
            }
            Button {
                id: ok
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                icon: "UI/Prop/10010"
                text: price.text

                Label {
                    id: price
                    objectName: "Text"
                    visible: false
                }
                Rays {
                    objectName: "Highlight"
                    anchors.centerIn: parent
                    size: 400
                    color: Style.gold
                    opacity: 0.3
                    visible: false
                    z: -1
                }
            }
        }
    }
}
