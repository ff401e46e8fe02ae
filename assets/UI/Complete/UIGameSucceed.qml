import QtQuick
import Zeil
import kit
import common
import "../Wheel"
import "../Chest"

// The level-complete panel, which the level page shows over its lower half once a level is won.
Item {
    id: root

    objectName: "UIGameSucceed"
    anchors.fill: parent
    visible: false

    // The room under the card. The level page's props stand higher over a banner, and the card then reaches down
    // over all of them rather than cut through their counts.
    property bool overBanner: false
    readonly property int bottomRoom: overBanner ? 176 : 240

    UiGameSucceed {
        levelText: levelLabel
        themeText: themeName
        themeSlider: themeBar
        themeSliderText: themeBar.label
        themeEffect: themeBurst
        themeIcon: nextTheme
        giftThemeAnim: themeGift
        levelGiftSlider: giftBar
        giftAnim: giftBox
        levelButton: next
        levelButtonTouch: next
        levelButtonEffect: nextGlow
        timeLimitProp: spyglass
        timeLimitPropAnimator: props
        beeIcon: bees
        achivimentRoot: medals
        champEntry: tournament
        wheelEntry: wheel
        personalTreasureChest: chest
        themeButton: themes
        infoButton: profile
        themeBtnPopUpAnimation: themesAttention
        infoBtnPopUpAnimation: profileAttention
        rankListButton: ranks
        crownRoot: crown
        flyCrownObject: flyingCrown
        uIHead: head
    }

    TouchArea {
        anchors.fill: parent
    }
    // Dims the board and the props, and leaves the found words in view.
    Rectangle {
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        height: parent.height - 440
        color: Style.glass
    }

    Plate {
        id: card
        objectName: "Card"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - root.bottomRoom
        width: Style.dialogWidth + 60
        height: column.height + 2 * Style.margin
        radius: Style.largeRadius

        Column {
            id: column
            x: Style.margin
            y: Style.margin
            width: card.width - 2 * Style.margin
            // With the chest's bar the card would reach the found words; it closes up instead.
            spacing: chest.visible ? Style.smallGap : Style.gap

            Label {
                textId: 105801
                width: parent.width
                size: Style.titleText
                color: Style.plum
            }
            // Empty while a tournament runs; the card then closes up.
            Label {
                id: levelLabel
                objectName: "LevelText"
                width: parent.width
                visible: text !== ""
                size: Style.largeText
                UILevelText {
                    levelText: levelLabel
                }
            }
            Label {
                id: themeName
                objectName: "ThemeText"
                width: parent.width
                size: Style.text
                color: Style.softInk
            }

            Item {
                objectName: "ThemeRow"
                width: parent.width
                height: chest.visible ? 130 : 150

                Item {
                    id: themeGift
                    width: 150
                    height: 150

                    Icon {
                        id: nextTheme
                        objectName: "ThemeIcon"
                        anchors.centerIn: parent
                        size: 130
                    }
                    Icon {
                        id: owned
                        anchors {
                            right: parent.right
                            bottom: parent.bottom
                        }
                        size: 56
                        glyph: "check"
                        color: Style.green
                        visible: false
                    }
                    Animator {
                        Clip {
                            trigger: "Collected"
                            length: 0.1
                            Track {
                                target: owned
                                property: "visible"
                                values: [true, true]
                            }
                        }
                        Clip {
                            trigger: "Reset"
                            length: 0.1
                            Track {
                                target: owned
                                property: "visible"
                                values: [false, false]
                            }
                        }
                        Clip {
                            trigger: "Collect"
                            length: 0.6
                            Track {
                                target: nextTheme
                                property: "scale"
                                values: [1, 1.35, 1]
                                easing: Easing.OutBack
                            }
                        }
                    }
                    Burst {
                        id: themeBurst
                        anchors.centerIn: parent
                        visible: false
                    }
                }
                Column {
                    x: 180
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Style.smallGap

                    Label {
                        textId: 105803
                        size: Style.smallText
                        color: Style.softInk
                        horizontalAlignment: Text.AlignLeft
                    }
                    CountingBar {
                        id: themeBar
                        objectName: "ThemeSlider"
                        width: parent.width
                        fillColor: Style.plum
                    }
                }
            }

            Item {
                objectName: "GiftRow"
                width: parent.width
                height: chest.visible ? 130 : 150

                Item {
                    id: giftBox
                    width: 150
                    height: 150

                    Icon {
                        id: box
                        anchors.centerIn: parent
                        size: 130
                        emoji: "🎁"
                    }
                    Animator {
                        Clip {
                            trigger: "Collect"
                            length: 1.2
                            Track {
                                target: box
                                property: "rotation"
                                values: [0, -12, 12, -8, 8, 0]
                                times: [0, 0.2, 0.4, 0.6, 0.8, 1]
                            }
                            Track {
                                target: box
                                property: "scale"
                                values: [1, 1.3, 1.1]
                                times: [0, 0.7, 1]
                                easing: Easing.OutBack
                            }
                        }
                    }
                }
                Column {
                    x: 180
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Style.smallGap

                    Label {
                        textId: 105804
                        size: Style.smallText
                        color: Style.softInk
                        horizontalAlignment: Text.AlignLeft
                    }
                    CountingBar {
                        id: giftBar
                        objectName: "GiftSlider"
                        width: parent.width
                    }
                }
            }

            // The treasure chest's bar, which the level's keys fill.
            PersonalChest {
                id: chest
                objectName: "PersonalTreasureChest"
                width: parent.width
                visible: false
            }

            Item {
                width: parent.width
                height: next.height

                Icon {
                    id: nextGlow
                    anchors.centerIn: next
                    size: next.width * 1.1
                    glyph: "glow"
                    color: Style.gold
                    opacity: 0.6
                    visible: false
                }
                Button {
                    id: next
                    objectName: "LevelButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 600
                    visible: false
                    UILevelText {
                        levelText: next.label
                    }
                    UILevelButton {
                        levelText: next
                    }

                    Animator {
                        Clip {
                            trigger: "Pressed"
                            length: 0.35
                            Track {
                                property: "scale"
                                values: [1, 0.9, 1.08, 1]
                                times: [0, 0.3, 0.7, 1]
                            }
                        }
                    }
                }
            }
        }
        // The wheel counts the level; it sits in the card's upper corner, beside the title.
        WheelEntry {
            id: wheel
            objectName: "WheelEntry"
            anchors {
                right: parent.right
                top: parent.top
                topMargin: 24
                rightMargin: 44
            }
            visible: false
        }
    }

    // The entries and side buttons beside the card
    Row {
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: card.top
            bottomMargin: Style.gap
        }
        spacing: Style.gap

        RoundButton {
            id: themes
            objectName: "ThemeButton"
            emoji: "🎨"
            textId: 105805
            Attention {
            }
            ButtonPopUpAnimation {
                id: themesAttention
                animator: themes
            }
        }
        RoundButton {
            id: profile
            objectName: "InfoButton"
            emoji: "👤"
            textId: 105806
            image.objectName: "Avatar"
            Attention {
            }
            ButtonPopUpAnimation {
                id: profileAttention
                animator: profile
            }
            UIHead {
                id: head
                icon: profile.image
                crownRoot: crown
            }
            Picture {
                id: crown
                objectName: "Crown"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -60
                width: 90
                height: 90
                visible: false
            }
            Sparks {
                objectName: "effect_wangguan_baodian"
                anchors.centerIn: parent
                visible: false
            }
        }
        RoundButton {
            id: ranks
            objectName: "RankListButton"
            emoji: "🏆"
        }
        MissionEntry {
            id: medals
            objectName: "AchivimentRoot"
            width: 160
            height: 160
        }
        // The tournament's entry, with the rank on it and the time left above it; the stars of a won level fly here.
        RoundButton {
            id: tournament
            objectName: "ChampEntry"
            emoji: "🏆"
            textId: 106010
            visible: false
            UIChampionshipEntry {
                champid: tourId
                countDownText: tourTime
                rankText: tourRank
            }
            // The tournament's number below the player's place in it.
            Badge {
                id: tourId
                objectName: "ChampId"
                x: 124
                y: 100
                color: Style.plum
            }
            Badge {
                id: tourRank
                objectName: "RankText"
                x: 124
                y: 40
                color: Style.amber
                visible: false
            }
            CountdownLabel {
                id: tourTime
                objectName: "CountDown"
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: parent.top
                    bottomMargin: -12
                }
            }
        }
    }

    Prototype {
        id: flyingCrown
        Item {
            x: root.width / 2
            y: card.y + card.height / 2
            UIFlyObject {
                obj: crownPicture
                flyTime: 0.8
            }
            Picture {
                id: crownPicture
                x: -90
                y: -90
                width: 180
                height: 180
            }
        }
    }

    Item {
        id: props
        objectName: "PropStrip"
        anchors {
            horizontalCenter: parent.horizontalCenter
            top: card.bottom
            topMargin: Style.smallGap
        }
        width: strip.width
        height: strip.height
        opacity: 0

        Row {
            id: strip
            spacing: Style.gap

            CountdownLabel {
                id: spyglass
                objectName: "TimeLimitProp"
            }
            Row {
                id: bees
                objectName: "BeeIcon"
                visible: false
                spacing: Style.smallGap

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 72
                    emoji: "🐝"
                }
                Label {
                    objectName: "Text"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Style.white
                }
            }
        }
        Animator {
            Clip {
                trigger: "Show"
                length: 0.27
                Track {
                    property: "opacity"
                    values: [0, 1]
                }
            }
        }
    }
}
