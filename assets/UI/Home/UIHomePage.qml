import QtQuick
import Zeil
import kit
import common
import "../Wheel"
import "../Chest"

// The home page: the logo with the treasure chest below it, the feature entries down both sides, the bees, the way
// to the next theme, the play button, and the row of profile, daily puzzle, rank list and themes. The lower part is
// laid out above the advertising banner and moves down while there is none.
Page {
    UIHomePage {
        logoRoot: logo
        levelButton: play
        playButton: play
        timeLimitProp: spyglass
        fbButton: account
        dailyButton: daily
        dailyState: dailyDay
        dailyNew: daily.dot
        achivimentRoot: medals
        moreGame: moreGames
        crownRoot: crown
        flyObject: flyingCrown
        wheelEntry: wheel
        personalTreasureChest: chest
        battlePassEntry: pass
        uIChampionshipEntry: tournament
        infoButtonEffect: crownBurst
        themeButton: themes
        beeGo: bees
        themeSlider: themeBar
        themeSliderText: themeBar.label
        themeIcon: nextTheme
        themeBtnPopUpAnimation: themesAttention
        infoBtnPopUpAnimation: infoAttention
    }

    component Entry: RoundButton {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 160
        visible: false
    }

    Panel {
        id: panel

        full: true

        // Beside the logo and below it the columns of entries; the chest takes the middle.
        readonly property int columnWidth: 180
        readonly property int sideMargin: 30
        readonly property int entryTop: 196

        Item {
            id: logo
            objectName: "LogoRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.entryTop + 4
            scale: 0.74
            transformOrigin: Item.Top
        }

        PersonalChest {
            id: chest
            objectName: "PersonalTreasureChest"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.entryTop + 290
            width: parent.width - 2 * (panel.sideMargin + panel.columnWidth + 10)
            visible: false
        }

        Column {
            objectName: "Left"
            x: panel.sideMargin
            y: panel.entryTop
            width: panel.columnWidth
            spacing: 30

            Entry {
                id: tournament
                objectName: "ChampionshipEntry"
                emoji: "🏆"
                textId: 106010
                UIChampionshipEntry {
                    champid: tourId
                    countDownText: tourTime
                    rankText: tourRank
                }
                // The tournament's number below the player's place in it.
                Badge {
                    id: tourId
                    objectName: "ChampId"
                    x: 100
                    y: 50
                    color: Style.plum
                }
                Badge {
                    id: tourRank
                    objectName: "RankText"
                    x: 100
                    y: -10
                    color: Style.amber
                    visible: false
                }
                CountdownLabel {
                    id: tourTime
                    objectName: "CountDown"
                    anchors {
                        horizontalCenter: parent.horizontalCenter
                        top: parent.bottom
                        topMargin: 34
                    }
                }
            }
            // The tournament's countdown hangs below it.
            Item {
                width: 1
                height: 40
                visible: tournament.visible
            }
            WheelEntry {
                id: wheel
                objectName: "WheelEntry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
            }
            Entry {
                id: account
                objectName: "FbButton"
                emoji: "☁️"
                textId: 106012
                visible: true
            }
            // Room above the button for its countdown, and below it for its bar.
            Item {
                width: panel.columnWidth
                // Always laid out, so that it can tell whether its button shows; it is last, so it costs no room.
                height: propTask.shown ? propTask.height + 76 : 0
                PropTaskButton {
                    id: propTask
                    anchors {
                        horizontalCenter: parent.horizontalCenter
                        bottom: parent.bottom
                    }
                }
            }
        }
        Column {
            objectName: "Right"
            x: parent.width - panel.sideMargin - panel.columnWidth
            y: panel.entryTop
            width: panel.columnWidth
            spacing: 30

            Entry {
                id: pass
                objectName: "BattlePassEntry"
                emoji: "🎟️"
                textId: 106013
                UIBattlePassEntry {
                    countDown: passTime
                    redPoint: passDot
                }
                CountdownLabel {
                    id: passTime
                    anchors {
                        horizontalCenter: parent.horizontalCenter
                        top: parent.bottom
                        topMargin: 34
                    }
                }
                Dot {
                    id: passDot
                    x: 120
                    visible: false
                }
            }
            // The pass's countdown hangs below it.
            Item {
                width: 1
                height: 40
                visible: pass.visible
            }
            Entry {
                id: moreGames
                objectName: "MoreGame"
                emoji: "🎮"
                textId: 106022
            }
            // Last, since it stays empty until it has a mission to show. Its time left hangs above it.
            Item {
                width: panel.columnWidth
                height: medals.visible ? medals.height + 70 : 0
                MissionEntry {
                    id: medals
                    objectName: "AchivimentRoot"
                    anchors {
                        horizontalCenter: parent.horizontalCenter
                        bottom: parent.bottom
                        bottomMargin: 20
                    }
                    width: 160
                    height: 160
                    visible: false
                }
            }
        }

        // The lower part, laid out above the banner.
        Item {
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                bottomMargin: 150
            }
            height: 690

            BannerAdapter {
            }

            Row {
                objectName: "Extras"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                spacing: Style.smallGap

                Slab {
                    id: bees
                    objectName: "BeeGo"
                    width: beeRow.width + 36
                    height: 64
                    radius: Style.round
                    color: Style.ink
                    visible: false

                    Row {
                        id: beeRow
                        anchors.centerIn: parent
                        spacing: 8
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            emoji: "🐝"
                            size: 44
                        }
                        Label {
                            objectName: "Text"
                            size: Style.smallText
                            color: Style.white
                        }
                    }
                }
                CountdownLabel {
                    id: spyglass
                    objectName: "TimeLimitProp"
                }
            }

            Item {
                objectName: "ThemeProgress"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 76
                width: 660
                height: 110

                CountingBar {
                    id: themeBar
                    objectName: "ThemeSlider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 530
                    height: 50
                    color: Style.glass
                }
                Plate {
                    anchors {
                        right: parent.right
                        verticalCenter: parent.verticalCenter
                    }
                    width: 110
                    height: 110
                    radius: 28
                    color: Style.cream

                    Picture {
                        id: nextTheme
                        objectName: "ThemeIcon"
                        anchors.fill: parent
                        anchors.margins: 10
                        sizing: Picture.Fit
                    }
                }
            }

            Button {
                id: play
                objectName: "PlayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 210
                width: 660
                height: 190
                size: Style.hugeText - 10

                UILevelText {
                    levelText: play.label
                }
                UILevelButton {
                    levelText: play
                }
                Animator {
                    Clip {
                        trigger: "Pressed"
                        length: 0.35
                        Track {
                            property: "scale"
                            values: [1, 0.92, 1.04, 1]
                        }
                    }
                }
            }

            Item {
                objectName: "Bottom"
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                }
                height: 260

                Row {
                    objectName: "Root"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    spacing: 64

                    RoundButton {
                        id: info
                        objectName: "Info"
                        size: 170
                        emoji: "🦊"
                        textId: 106015
                        image.objectName: "Avatar"
                        UIHead {
                            icon: info.image
                        }
                        Attention {
                        }
                        ButtonPopUpAnimation {
                            id: infoAttention
                            animator: info
                        }

                        Picture {
                            objectName: "HeadIcon"
                            anchors.fill: parent
                            visible: false
                        }
                        Dot {
                            objectName: "RedPoint"
                            x: 124
                            visible: false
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
                            id: crownBurst
                            objectName: "effect_wangguan_baodian"
                            anchors.centerIn: parent
                            visible: false
                        }
                    }
                    RoundButton {
                        id: daily
                        objectName: "DailyButton"
                        size: 170
                        icon: "UI/Home/DailyCalendar"
                        textId: 106016
                        visible: false
                        Attention {
                        }
                        ButtonPopUpAnimation {
                            animator: daily
                        }

                        UIDailyCalendarDay {
                            id: dailyDay
                            unlocked: day
                            dayNumber: dayText
                            todayRoot: today
                            todayNumber: todayText
                            starRoot: stars
                            starLight: star
                        }

                        // The day to play on the calendar's page, below its red band: today in ink, an earlier day
                        // that the player is still on paler.
                        Item {
                            id: day
                            x: daily.image.x
                            y: daily.image.y + daily.image.height * 0.41
                            width: daily.image.width
                            height: daily.image.height * 0.48

                            Label {
                                id: dayText
                                anchors.fill: parent
                                size: 54
                                color: Style.softInk
                                visible: !today.visible
                            }
                            Item {
                                id: today
                                anchors.fill: parent
                                Label {
                                    id: todayText
                                    anchors.fill: parent
                                    size: 54
                                    color: Style.ink
                                }
                            }
                        }
                        // A star once that day is solved.
                        Item {
                            id: stars
                            anchors.fill: parent
                            Icon {
                                id: star
                                x: daily.size - 58
                                y: 4
                                size: 54
                                glyph: "star"
                                color: Style.amber
                                visible: false
                            }
                        }
                    }
                    RoundButton {
                        id: rankList
                        objectName: "RankListButton"
                        size: 170
                        emoji: "📊"
                        textId: 106017
                        Attention {
                        }
                        ButtonPopUpAnimation {
                            animator: rankList
                        }
                    }
                    RoundButton {
                        id: themes
                        objectName: "ThemeButton"
                        size: 170
                        emoji: "🎨"
                        textId: 106018
                        Attention {
                        }
                        ButtonPopUpAnimation {
                            id: themesAttention
                            animator: themes
                        }
                    }
                }
            }
        }

        Prototype {
            id: flyingCrown
            Item {
                x: 540
                y: 900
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
    }
}
