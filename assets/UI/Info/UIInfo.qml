import QtQuick
import Zeil
import kit
import common

// The profile: avatar and name, medal points, crown cups and best score, the season banner and two badges.
Page {
    UIInfo {
        ui_cell: cellTemplate
        head: avatarHead
        uName: name.label
        modifyNameBtn: name
        levelNum: points
        tourScore: score
        scoreGroup: scoreStat
        cupCountText: cups
        banner: seasonBanner
        crownIcon: crown
        seasonBg: seasonBg
        fadeOutBg: bannerChange
        seasonText: seasonName
        dateText: seasonDates
        unlockText1: unlockCondition
        unlockText2: unlockHint
        cupImage: cupStat.picture
        noObj: none
        showMoreBtn: more
        modifyIconBtn: avatar
        tourSeason: seasonBanner
        headFrameIcon: frame
        headFrameRedFlag: redPoint
        closeButton: dialog.closeButton
    }

    component Stat: Column {
        property alias emoji: icon.emoji
        property alias textId: caption.textId
        property alias picture: icon
        default property alias value: holder.data
        width: 260
        spacing: 4

        Icon {
            id: icon
            objectName: "Image"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 90
        }
        Item {
            id: holder
            width: parent.width
            height: 70
        }
        Label {
            id: caption
            width: parent.width
            size: Style.smallText
            color: Style.softInk
        }
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106080

            Row {
                objectName: "Title"
                spacing: Style.gap

                RoundButton {
                    id: avatar
                    objectName: "ModifyIconBtn"
                    size: 170
                    emoji: "🦊"
                    image.objectName: "Avatar"
                    UIHead {
                        id: avatarHead
                        icon: avatar.image
                        crownRoot: avatarCrown
                    }
                    Picture {
                        id: avatarCrown
                        objectName: "AvatarCrown"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -56
                        width: 84
                        height: 84
                        visible: false
                    }
                    Picture {
                        id: frame
                        objectName: "HeadIcon"
                        anchors.fill: parent
                        visible: false
                    }
                    Dot {
                        id: redPoint
                        objectName: "RedPoint"
                        x: 124
                        visible: false
                    }
                }
                Button {
                    id: name
                    objectName: "UserName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 560
                    height: 130
                    color: Style.sand
                    icon: "kit/art/edit"
                }
            }
            Row {
                objectName: "Number"
                anchors.horizontalCenter: parent.horizontalCenter

                Stat {
                    objectName: "Level"
                    emoji: "🏅"
                    textId: 106081
                    Label {
                        id: points
                        objectName: "Text"
                        anchors.fill: parent
                        size: Style.largeText
                        color: Style.plum
                    }
                }
                Stat {
                    id: cupStat
                    objectName: "Championships"
                    emoji: "👑"
                    textId: 106082
                    Label {
                        id: cupsLabel
                        objectName: "Text"
                        anchors.fill: parent
                        size: Style.largeText
                        color: Style.plum
                        AnimatedText {
                            id: cups
                        }
                    }
                }
                Stat {
                    id: scoreStat
                    objectName: "Score"
                    emoji: "⭐"
                    textId: 106083
                    Label {
                        id: score
                        objectName: "Text"
                        anchors.fill: parent
                        size: Style.largeText
                        color: Style.plum
                    }
                }
            }
            Pressable {
                id: seasonBanner
                objectName: "Banner"
                width: parent.width
                height: 250
                visible: false

                Animator {
                    Clip {
                        name: "Locked"
                        when: "!Unlocked"
                        length: 0.01
                        Track {
                            target: seasonBg
                            property: "grey"
                            values: [true, true]
                        }
                    }
                    Clip {
                        name: "Open"
                        when: "Unlocked"
                        length: 0.5
                        Track {
                            target: seasonBg
                            property: "grey"
                            values: [false, false]
                        }
                        Track {
                            target: seasonBanner
                            property: "scale"
                            values: [1, 1.04, 1]
                        }
                    }
                    Clip {
                        trigger: "Shine"
                        length: 0.7
                        Track {
                            target: shine
                            property: "opacity"
                            values: [0, 0.8, 0]
                        }
                    }
                }
                Plate {
                    anchors.fill: parent
                    radius: 40
                    color: Style.plum
                }
                Picture {
                    id: seasonBg
                    objectName: "Bg"
                    x: 10
                    y: 10
                    width: parent.width - 20
                    height: parent.height - 28
                    radius: 32
                    sizing: Picture.Crop
                    Picture {
                        id: bannerChange
                        objectName: "Change"
                        anchors.fill: parent
                        radius: 32
                        sizing: Picture.Crop
                        visible: false
                    }
                    Slab {
                        id: shine
                        objectName: "eff_Gold_liuguang_Battle_VIPcard"
                        anchors.fill: parent
                        radius: 32
                        color: Style.white
                        opacity: 0
                    }
                }
                Slab {
                    x: 30
                    y: 36
                    width: 520
                    height: 170
                    radius: 30
                    color: "#3B2F4ACC"
                    Label {
                        id: seasonName
                        objectName: "SeasonText"
                        x: 24
                        y: 14
                        width: parent.width - 48
                        height: 80
                        size: Style.largeText
                        color: Style.white
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        id: seasonDates
                        objectName: "DateText"
                        x: 24
                        y: 96
                        width: parent.width - 48
                        height: 56
                        size: Style.smallText
                        color: Style.cream
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        id: unlockCondition
                        objectName: "UnlockText1"
                        x: 24
                        y: 14
                        width: parent.width - 48
                        height: 80
                        size: Style.text
                        color: Style.white
                        horizontalAlignment: Text.AlignLeft
                        visible: false
                    }
                    Label {
                        id: unlockHint
                        objectName: "UnlockText2"
                        x: 24
                        y: 96
                        width: parent.width - 48
                        height: 56
                        textId: 106216
                        size: Style.smallText
                        color: Style.cream
                        horizontalAlignment: Text.AlignLeft
                        visible: false
                    }
                }
                Item {
                    id: crown
                    objectName: "Crown"
                    anchors {
                        right: parent.right
                        rightMargin: 60
                        verticalCenter: parent.verticalCenter
                    }
                    width: 200
                    height: 170
                }
            }
            Label {
                textId: 106085
                width: parent.width
                size: Style.text
                color: Style.plum
            }
            Item {
                objectName: "ScrollView"
                width: parent.width
                height: 280

                Row {
                    objectName: "Content"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Style.gap

                    Prototype {
                        id: cellTemplate
                        objectName: "HD_Madel_cell"

                        Item {
                            width: 240
                            height: 280

                            Pressable {
                                objectName: "Normal"
                                anchors.fill: parent
                                Plate {
                                    anchors.fill: parent
                                    radius: 36
                                    color: Style.cream
                                }
                                Item {
                                    objectName: "HD_Badge_Icon"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 100
                                    width: 0
                                    height: 0
                                }
                                Item {
                                    objectName: "Image"
                                    y: 200
                                    width: parent.width
                                    height: 70
                                    Label {
                                        objectName: "Text"
                                        anchors.fill: parent
                                        size: Style.smallText
                                    }
                                }
                                Icon {
                                    objectName: "Favourite"
                                    x: 8
                                    y: 8
                                    size: 56
                                    emoji: "❤️"
                                    visible: false
                                }
                                Badge {
                                    objectName: "New"
                                    anchors.right: parent.right
                                    y: -10
                                    text: "Neu"
                                    visible: false
                                }
                                Slab {
                                    objectName: "Gemstone"
                                    anchors {
                                        right: parent.right
                                        rightMargin: 8
                                        top: parent.top
                                        topMargin: 150
                                    }
                                    width: 64
                                    height: 44
                                    radius: Style.round
                                    color: Style.ink
                                    visible: false
                                    Label {
                                        objectName: "Gemstonetext"
                                        anchors.fill: parent
                                        size: Style.smallText
                                        color: Style.white
                                    }
                                }
                            }
                            Pressable {
                                objectName: "Empty"
                                anchors.fill: parent
                                visible: false
                                Plate {
                                    anchors.fill: parent
                                    radius: 36
                                    color: Style.sand
                                }
                                Icon {
                                    anchors.centerIn: parent
                                    size: 110
                                    glyph: "plus"
                                    color: Style.softInk
                                }
                            }
                        }
                    }
                }
                Paragraph {
                    id: none
                    objectName: "No"
                    anchors.centerIn: parent
                    textId: 106086
                    visible: false
                }
            }
            TextButton {
                id: more
                objectName: "Text_describe"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: 106087
            }
        }
    }
}
