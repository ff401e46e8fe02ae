import QtQuick
import Zeil
import kit

// The level page. The board lies behind it, so all but its buttons lets touches through.
Item {
    id: page

    anchors.fill: parent

    UiGameMenu {
        panel: panel
        startThemeTrans: themeCard
        startThemeText: themeCardText
        startDailyIcon: cardDay
        startDailyDay: cardDayText
        startDailyMonth: cardMonth
        topLevelText: levelLabel
        topLevelLabel: levelLabelText
        topThemeText: themeLabel
        topDailyIcon: topDay
        topDailyDay: topDayText
        gameAnswerContent: answerContent
        uiAnswer: answers
        selectRect: select
        selectText: selectLetters
        propsCanvas: props
        propsRoot: propsRoot
        threePropsBG: threePlate
        twoPropsBG: twoPlate
        adVideoTVButton: video
        timeLimitProp: timeLimit
        exchangeGiftRoot: exchange
        exchangeGiftButton: exchange
        extraWordButton: extra
        beeTemplate: bee
        beeBaoDian: beeBurst
        beeCoinTemplate: beeCoin
    }

    Prototype {
        id: bee
        Icon {
            size: 110
            emoji: "🐝"
        }
    }
    Prototype {
        id: beeBurst
        Sparks {
            width: 40
            height: 40
            burst: 10
            particleSize: 30
            speed: 300
        }
    }
    Prototype {
        id: beeCoin
        Icon {
            size: 60
            source: "UI/Prop/10010"
        }
    }

    Panel {
        id: panel
        full: true

        Item {
            objectName: "Top"
            anchors.fill: parent

            Heading {
                id: levelLabel
                objectName: "Level"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56
                size: Style.largeText
                UILevelText {
                    id: levelLabelText
                    levelText: levelLabel
                }
            }
            Item {
                id: answerContent
                objectName: "Answercontent"
                x: 54
                y: Style.topBar - 14
                width: parent.width - 108
                height: 236
                visible: false

                Animator {
                    Clip {
                        when: "On"
                        length: Style.enterTime
                        Track {
                            property: "opacity"
                            values: [0, 1]
                        }
                        Track {
                            property: "scale"
                            values: [0.92, 1]
                            easing: Easing.OutBack
                        }
                    }
                }
                Slab {
                    anchors.fill: parent
                    radius: Style.largeRadius
                    color: Style.glass
                }
                Label {
                    id: themeLabel
                    objectName: "Theme"
                    width: parent.width - 80
                    x: 40
                    y: 8
                    height: 50
                    size: Style.text
                    color: Style.gold
                    opacity: 0
                }
                Item {
                    id: topDay
                    objectName: "DailyIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -10
                    width: 140
                    height: 140
                    scale: 0

                    Plate {
                        anchors.fill: parent
                        color: Style.cream
                    }
                    Label {
                        id: topDayText
                        anchors.fill: parent
                        size: Style.hugeText
                        color: Style.plum
                    }
                }
                Item {
                    objectName: "Answer"
                    x: 0
                    y: 56
                    width: parent.width
                    height: parent.height - 62

                    UiAnswerNew {
                        id: answers
                        lines: lines
                        lineAsset: line
                    }
                    Prototype {
                        id: line
                        Row {
                        }
                    }
                    Column {
                        id: lines
                        anchors.centerIn: parent
                    }
                }
            }
            // Between the answer board and the tiles. Over a tall map it rises into the answer board rather than
            // hide a tile: the page sets the top of the highest tile whenever the box shows.
            Slab {
                id: select
                objectName: "Select"

                property real tilesTop: parent.height

                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(answerContent.y, Math.min(answerContent.y + answerContent.height + 12, tilesTop - height - 12))
                z: 2
                width: 200
                height: 110
                radius: Style.round
                color: Style.amber
                lip: Style.lip

                Label {
                    id: selectLetters
                    objectName: "Text"
                    anchors.fill: parent
                    anchors.bottomMargin: Style.lip
                    size: 66
                }
                Animator {
                    Clip {
                        when: "Fade"
                        length: 0.7
                        Track {
                            property: "opacity"
                            values: [1, 1, 0]
                            times: [0, 0.4, 1]
                        }
                    }
                    Clip {
                        when: "!Fade"
                        length: 0.01
                        Track {
                            property: "opacity"
                            to: 1
                        }
                    }
                }
            }
        }

        Item {
            id: props
            objectName: "Props"
            // Laid out above the banner; the adapter lowers them while there is none.
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                bottomMargin: 190
            }
            height: 200

            BannerAdapter {
            }

            Item {
                id: propsRoot
                objectName: "Root"
                anchors.fill: parent

                Slab {
                    id: twoPlate
                    objectName: "TwoPropsBG"
                    anchors.centerIn: parent
                    width: 620
                    height: 150
                    radius: Style.round
                    color: Style.glass
                    visible: false
                }
                Slab {
                    id: threePlate
                    objectName: "ThreePropsBG"
                    anchors.centerIn: parent
                    width: 900
                    height: 150
                    radius: Style.round
                    color: Style.glass
                    visible: false
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 44

                    RoundButton {
                        id: extra
                        objectName: "ExtraWord"
                        size: 170
                        emoji: "🍯"

                        ExtraWordButton {
                            slider: extraFill
                            countText: extraCount
                            sliderRoot: extraBar
                            button: extra
                        }
                        Animator {
                            Clip {
                                trigger: "add"
                                length: 0.4
                                Track {
                                    property: "scale"
                                    values: [1, 1.15, 1]
                                }
                            }
                            Clip {
                                trigger: "repeat"
                                length: 0.45
                                Track {
                                    property: "rotation"
                                    values: [0, -8, 8, -4, 0]
                                }
                            }
                            Clip {
                                trigger: "full"
                                length: 1.2
                                Track {
                                    property: "scale"
                                    values: [1, 1.25, 0.95, 1.1, 1]
                                }
                            }
                        }
                        Item {
                            id: extraBar
                            objectName: "Slider"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 136
                            width: 130
                            height: 40

                            Slab {
                                anchors.fill: parent
                                radius: Style.round
                                color: Style.ink
                                borderColor: Style.cream
                                borderWidth: 4
                            }
                            Picture {
                                id: extraFill
                                objectName: "Fill"
                                x: 6
                                y: 6
                                width: parent.width - 12
                                height: parent.height - 12
                                fillAmount: 0
                                source: "kit/art/dot"
                                color: Style.amber
                            }
                            Label {
                                id: extraCount
                                objectName: "Count"
                                anchors.fill: parent
                                size: Style.smallText
                                color: Style.white
                            }
                        }
                    }
                    PropButton {
                        propId: 10002
                    }
                    PropButton {
                        propId: 10011
                    }
                    PropButton {
                        propId: 10003
                    }
                }

                // Beside the props, clear of the board, which may reach down to them.
                RoundButton {
                    id: video
                    objectName: "ADVideoTV"
                    x: parent.width - 122
                    y: (parent.height - size) / 2
                    size: 120
                    icon: "kit/art/video"
                    color: Style.green
                    visible: false
                }
                RoundButton {
                    id: exchange
                    objectName: "ExchangeGift"
                    x: 30
                    y: -150
                    size: 130
                    emoji: "🎁"
                    visible: false

                    Item {
                        objectName: "panel"
                        anchors.fill: parent
                    }
                    Badge {
                        objectName: "TimeLimit"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 104
                        label.objectName: "Text"
                    }
                    Prototype {
                        objectName: "FlyObject"
                        Item {
                        }
                    }
                }
                Badge {
                    id: timeLimit
                    objectName: "TimeLimitProp"
                    x: 30
                    y: -80
                    text: "🔍 ∞"
                    visible: false
                }
            }
        }

        Item {
            id: themeCard
            objectName: "StartThemeAnim"
            anchors.centerIn: parent
            width: 760
            height: 420
            scale: 0
            opacity: 0

            Plate {
                anchors.fill: parent
                color: Style.cream
                radius: Style.largeRadius
            }
            Label {
                id: themeCardText
                objectName: "Text"
                anchors.fill: parent
                anchors.margins: 40
                size: Style.hugeText
                color: Style.plum
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
            }
            Item {
                id: cardDay
                objectName: "DailyIcon"
                anchors.centerIn: parent
                width: 220
                height: 260
                visible: false

                Label {
                    id: cardMonth
                    objectName: "MonthText"
                    width: parent.width
                    height: 70
                    size: Style.largeText
                    color: Style.plum
                }
                Label {
                    id: cardDayText
                    y: 70
                    width: parent.width
                    height: 190
                    size: 160
                    color: Style.ink
                }
            }
        }
    }
}
