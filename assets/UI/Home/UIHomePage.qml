import QtQuick
import Zeil
import kit
import common

// The home page: the logo, the feature entries down both sides, the way to the next theme, the play button, and
// the row of profile, daily puzzle, rank list and themes.
Page {
    UIHomePage {
        logoRoot: logo
        levelButton: play
        playButton: play
        timeLimitProp: spyglass
        fbButton: account
        dailyButton: daily
        dailyNew: daily.dot
        achivimentRoot: medals
        moreGame: moreGames
        crownRoot: crown
        flyObject: flyingCrown
        wheelEntry: wheel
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

    component Attention: Animator {
        Clip { trigger: "TanChu"; length: 0.6; Track { property: "scale"; values: [1, 1.22, 0.94, 1] } }
        Clip { trigger: "Pressed"; length: 0.35; Track { property: "scale"; values: [1, 0.9, 1.06, 1] } }
    }
    component Entry: RoundButton {
        size: 190
        visible: false
    }

    Panel {
        full: true

        Item {
            id: logo
            objectName: "LogoRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
        }

        Column {
            objectName: "Left"
            x: 44
            y: 760
            spacing: 60

            Entry { id: tournament; objectName: "ChampionshipEntry"; emoji: "🏆"; textId: 106010 }
            Entry { id: wheel; objectName: "WheelEntry"; emoji: "🎡"; textId: 106011 }
            Entry { id: account; objectName: "FbButton"; emoji: "☁️"; textId: 106012; visible: true }
            // Room above the button for its countdown.
            Item {
                width: 190
                height: propTask.height + 40
                PropTaskButton { id: propTask; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
            }
        }
        Column {
            objectName: "Right"
            x: parent.width - 44 - 190
            y: 760
            spacing: 60

            Entry {
                id: pass
                objectName: "BattlePassEntry"
                emoji: "🎟️"
                textId: 106013
                UIBattlePassEntry { countDown: passTime; redPoint: passDot }
                CountdownLabel { id: passTime; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 34 } }
                Dot { id: passDot; x: 140; visible: false }
            }
            Entry { id: moreGames; objectName: "MoreGame"; emoji: "🎮"; textId: 106022 }
            // Last, since it stays empty until it has a mission to show.
            MissionEntry { id: medals; objectName: "AchivimentRoot"; width: 190; height: 190; visible: false }
        }

        Item {
            objectName: "ThemeProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1340
            width: 760
            height: 110

            CountingBar {
                id: themeBar
                objectName: "ThemeSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: 620
                height: 50
                color: Style.glass
            }
            Plate {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 110
                height: 110
                radius: 28
                color: Style.cream

                Picture { id: nextTheme; objectName: "ThemeIcon"; anchors.fill: parent; anchors.margins: 10; sizing: Picture.Fit }
            }
        }

        Row {
            objectName: "Extras"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1262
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
                    Icon { anchors.verticalCenter: parent.verticalCenter; emoji: "🐝"; size: 44 }
                    Label { objectName: "Text"; size: Style.smallText; color: Style.white }
                }
            }
            CountdownLabel { id: spyglass; objectName: "TimeLimitProp" }
        }

        Button {
            id: play
            objectName: "PlayButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1470
            width: 700
            height: 190
            size: Style.hugeText - 10

            UILevelText { levelText: play.label }
            UILevelButton { levelText: play }
            Animator { Clip { trigger: "Pressed"; length: 0.35; Track { property: "scale"; values: [1, 0.92, 1.04, 1] } } }
        }

        Item {
            objectName: "Bottom"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 280

            Row {
                objectName: "Root"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                spacing: 64

                RoundButton {
                    id: info
                    objectName: "Info"
                    size: 170
                    emoji: "🦊"
                    textId: 106015
                    image.objectName: "Avatar"
                    UIHead { icon: info.image }
                    Attention {}
                    ButtonPopUpAnimation { id: infoAttention }

                    Picture { objectName: "HeadIcon"; anchors.fill: parent; visible: false }
                    Dot { objectName: "RedPoint"; x: 124; visible: false }
                    Picture { id: crown; objectName: "Crown"; anchors.horizontalCenter: parent.horizontalCenter; y: -60; width: 90; height: 90; visible: false }
                    Sparks { id: crownBurst; objectName: "effect_wangguan_baodian"; anchors.centerIn: parent; visible: false }
                }
                RoundButton { id: daily; objectName: "DailyButton"; size: 170; emoji: "📅"; textId: 106016; visible: false }
                RoundButton { objectName: "RankListButton"; size: 170; emoji: "📊"; textId: 106017 }
                RoundButton {
                    id: themes
                    objectName: "ThemeButton"
                    size: 170
                    emoji: "🎨"
                    textId: 106018
                    Attention {}
                    ButtonPopUpAnimation { id: themesAttention }
                }
            }
        }

        Prototype {
            id: flyingCrown
            Item {
                x: 540
                y: 900
                UIFlyObject { obj: crownPicture; flyTime: 0.8 }
                Picture { id: crownPicture; x: -90; y: -90; width: 180; height: 180 }
            }
        }
    }
}
