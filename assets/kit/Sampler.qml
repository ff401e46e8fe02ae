import QtQuick
import Zeil

// Every control of the kit on one page, for the gallery and the kit's tests.
Slab {
    anchors.fill: parent
    color: Style.plum
    topColor: Style.night

    Panel {
        GlyphButton {
            x: Style.gap
            y: Style.gap
            glyph: "menu"
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.margin
            text: "Level 27"
        }
        GlyphButton {
            x: parent.width - width - Style.gap
            y: Style.gap
            glyph: "help"
        }

        Dialog {
            anchors.verticalCenterOffset: -40
            title: "Kapitel geschafft!"
            spacing: Style.smallGap + 4

            Paragraph {
                objectName: "Text"
                text: "Das hast du dir verdient:"
            }
            TabBar {
                Tab {
                    objectName: "First"
                    text: "Level"
                    isOn: true
                }
                Tab {
                    objectName: "Second"
                    text: "Abzeichen"
                    marked: true
                }
                Tab {
                    text: "Freunde"
                }
            }
            List {
                objectName: "List"
                width: parent.width
                height: 330

                Repeater {
                    model: ["🪙", "💡", "🐝", "🔍", "🌀", "🍯"]

                    Card {
                        required property string modelData

                        width: parent.width
                        height: 130

                        Icon {
                            x: Style.gap
                            y: 17
                            emoji: parent.modelData
                        }
                        Button {
                            objectName: "Take"
                            x: 500
                            y: 5
                            width: 280
                            height: Style.touch
                            color: Style.amber
                            text: "Holen"
                        }
                    }
                }
            }
            Row {
                spacing: Style.margin

                Toggle {
                    objectName: "Toggle"
                    isOn: true
                }
                Slider {
                    objectName: "Slider"
                    value: 0.4
                }
            }
            ProgressBar {
                width: parent.width
                value: 0.5
                text: "30 / 60"
            }
            InputField {
                objectName: "Field"
                placeholder: "Dein Name"
            }
            Button {
                objectName: "Main"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Einsammeln"
                icon: "kit/art/video"
            }
            TextButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Nein, danke"
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 250
            spacing: Style.margin

            RoundButton {
                emoji: "🏆"
                text: "Platz 4"
            }
            RoundButton {
                emoji: "🎡"
                text: "2 T 5 h"
                marked: true
            }
            LetterTile {
                text: "Ä"
                size: 150
            }
            LetterTile {
                text: "Z"
                size: 150
                color: Style.amber
            }
            Item {
                width: 160
                height: 160

                Rays {
                    anchors.centerIn: parent
                    size: 320
                }
                Icon {
                    anchors.centerIn: parent
                    glyph: "star"
                    color: Style.amber
                }
                Sparks {
                    anchors.centerIn: parent
                    rate: 10
                }
            }
        }
    }
}
