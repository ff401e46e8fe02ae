pragma ComponentBehavior: Bound
import QtQuick
import Zeil
import kit
import common

// How to play: three illustrated pages, turned with the arrows or a swipe, with a mark for each.
Page {
    UiHowToPlay {
        nextBtn: next
        lastBtn: back
        signParent: marks
        scrollRect: view
        swipeArea: swipe
        closeButton: dialog.closeButton
    }

    component Sheet: Item {
        id: sheet
        property alias example: adapter.templateName
        property alias textId: caption.textId
        width: view.width
        height: view.height

        Item {
            width: parent.width
            height: 620
            LocalizationHowToPlayAdapter {
                id: adapter
            }
        }
        Paragraph {
            id: caption
            y: 660
            width: parent.width
            size: 46
        }
    }

    Panel {
        objectName: "Panel"

        Dialog {
            id: dialog
            titleId: 106050

            Item {
                width: parent.width
                height: view.height

                ScrollView {
                    id: view
                    objectName: "Scroll View"
                    width: parent.width
                    height: 860
                    horizontal: true
                    scrollable: false
                    clip: true

                    Row {
                        objectName: "Content"
                        Sheet {
                            objectName: "Item0"
                            example: "HowToSwipe"
                            textId: 106051
                        }
                        Sheet {
                            objectName: "Item1"
                            example: "HowToUseShuffle"
                            textId: 106052
                        }
                        Sheet {
                            objectName: "Item2"
                            example: "HowToUseHint"
                            textId: 106053
                        }
                    }
                }
                TouchArea {
                    id: swipe
                    objectName: "Swipe"
                    anchors.fill: parent
                }
            }
            Item {
                objectName: "LastOrNextButton"
                width: parent.width
                height: 130

                GlyphButton {
                    id: back
                    objectName: "LastBtn"
                    anchors.left: parent.left
                    glyph: "back"
                    width: 130
                    height: 130
                }
                Row {
                    id: marks
                    objectName: "Signs"
                    anchors.centerIn: parent
                    spacing: 24
                    Repeater {
                        model: 3
                        Item {
                            width: 36
                            height: 36
                            Slab {
                                anchors.fill: parent
                                radius: Style.round
                                color: Style.amber
                            }
                            Slab {
                                anchors.fill: parent
                                radius: Style.round
                                color: Style.stone
                                z: -1
                            }
                        }
                    }
                }
                GlyphButton {
                    id: next
                    objectName: "NextBtn"
                    anchors.right: parent.right
                    glyph: "next"
                    width: 130
                    height: 130
                }
            }
        }
    }
}
