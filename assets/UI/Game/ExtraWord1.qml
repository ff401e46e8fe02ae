import QtQuick
import Zeil
import kit
import common

// The extra words of the level, and the bar toward the next reward.
Page {
    id: page

    property bool bees: false

    UiExtraWord {
        slider: bar
        goldCount: reward
        scrollRect: view
        itemRoot: words
        itemAsset: word
        beeInfoGo: beeInfo
        sliderRoot: progress
        arrowTransform: arrow
        closeButton: dialog.closeButton
    }

    Panel {
        id: panel

        // The point of the card. The page puts it over the extra-word button.
        Slab {
            id: arrow
            objectName: "Arrow"
            x: (panel.width - width) / 2
            y: dialog.y + dialog.height - height / 2 - 12
            width: 64
            height: 64
            rotation: 45
            radius: 10
            color: Style.sand
        }
        Dialog {
            id: dialog
            titleId: 105702
            // Just over the prop bar, so that the card points at the button it belongs to.
            anchors.centerIn: undefined
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 300

            Paragraph {
                textId: 105703
                size: Style.smallText + 6
                color: Style.softInk
            }
            Paragraph {
                id: beeInfo
                textId: 105704
                size: Style.smallText + 6
                visible: page.bees
            }
            Column {
                id: progress
                width: parent.width
                spacing: Style.smallGap

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    Label {
                        textId: 105705
                        size: Style.smallText + 4
                        color: Style.softInk
                    }
                    Icon {
                        size: 56
                        source: page.bees ? "emoji:🐝" : "UI/Prop/10010"
                    }
                    Label {
                        id: reward
                        size: Style.text
                    }
                }
                ProgressBar {
                    id: bar
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 640
                }
            }
            ScrollView {
                id: view
                width: parent.width
                height: Math.max(100, Math.min(420, words.height))
                clip: true

                Flow {
                    id: words
                    width: view.width
                    spacing: Style.smallGap

                    Prototype {
                        id: word
                        Badge {
                            color: Style.sand
                            label.color: Style.ink
                            size: Style.text
                        }
                    }
                }
            }
        }
    }
}
