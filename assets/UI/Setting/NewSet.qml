pragma ComponentBehavior: Bound
import QtQuick
import Zeil
import kit
import common

// The settings: three switches, the ways to help and to the account, the version and the player's id.
Page {
    UINewSet {
        panelBtn: backdrop
        musicBtn: musicRow.control
        soundBtn: soundRow.control
        noticicationsBtn: noticeRow.control
        howToPlayBtn: howToPlay
        dataClearBtn: dataClear
        talkToUsBtn: talkToUs
        connectBtn: connect
        privacyPolicyBtn: privacy
        termsBtn: terms
        userIDBtn: copyId
        profileBtn: profile
        fbBtnText: connect.label
        versionText: edition
        versionButton: editionButton
        userIDText: userId
        headFrameIcon: frame
        closeButton: dialog.closeButton
    }

    // Taller than its track, so that it is as easy to hit as any other control.
    component Switch: Pressable {
        id: control
        width: 170
        height: Style.touch

        Card {
            objectName: "On"
            anchors.centerIn: parent
            width: parent.width
            height: 92
            radius: Style.round
            color: Style.green
            Plate {
                x: parent.width - width - 8
                y: 7
                width: 74
                height: 78
                radius: Style.round
                lip: 5
            }
        }
        Card {
            objectName: "Off"
            anchors.centerIn: parent
            width: parent.width
            height: 92
            radius: Style.round
            color: Style.stone
            Plate {
                x: 8
                y: 7
                width: 74
                height: 78
                radius: Style.round
                lip: 5
            }
        }
    }
    component SwitchRow: Item {
        property alias emoji: icon.emoji
        property alias textId: caption.textId
        property alias control: switchControl
        width: parent.width
        height: Style.touch

        Icon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            size: 80
        }
        Label {
            id: caption
            x: 110
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            size: Style.text
        }
        Switch {
            id: switchControl
            objectName: "Switch"
            anchors {
                right: parent.right
                verticalCenter: parent.verticalCenter
            }
        }
    }

    TouchArea {
        id: backdrop
        objectName: "Image"
        anchors.fill: parent
    }

    Panel {
        Dialog {
            id: dialog
            titleId: 106040

            Item {
                width: parent.width
                height: 150

                RoundButton {
                    id: profile
                    objectName: "Profile"
                    size: 140
                    // The avatar that the player wears, as on the profile page.
                    image.objectName: "Avatar"
                    UIHead {
                        icon: profile.image
                    }
                    Picture {
                        id: frame
                        objectName: "HeadIcon"
                        anchors.fill: parent
                        visible: false
                    }
                }
                Button {
                    id: connect
                    objectName: "Connect"
                    x: 170
                    width: parent.width - 170
                    height: 130
                    color: Style.plum
                    textId: 70266
                }
            }
            Column {
                objectName: "Middle"
                width: parent.width

                SwitchRow {
                    id: musicRow
                    objectName: "Music"
                    emoji: "🎵"
                    textId: 106041
                }
                SwitchRow {
                    id: soundRow
                    objectName: "Sound"
                    emoji: "🔊"
                    textId: 106042
                }
                SwitchRow {
                    id: noticeRow
                    objectName: "Noticications"
                    emoji: "🔔"
                    textId: 106043
                }
            }
            Column {
                objectName: "Button"
                width: parent.width
                spacing: Style.smallGap

                Button {
                    id: howToPlay
                    objectName: "HowToPlay"
                    width: parent.width
                    height: 130
                    color: Style.amber
                    textId: 106044
                }
                Button {
                    id: talkToUs
                    objectName: "TalkToUs"
                    width: parent.width
                    height: 130
                    color: Style.amber
                    textId: 106045
                }
                Button {
                    id: dataClear
                    objectName: "DataClear"
                    width: parent.width
                    height: 130
                    color: Style.red
                    textId: 106046
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                TextButton {
                    id: privacy
                    objectName: "PrivacyPolicy"
                    textId: 106047
                }
                TextButton {
                    id: terms
                    objectName: "Terms"
                    textId: 106048
                }
            }
            // The user id copies itself; the version opens the developers' page in a debug build.
            Row {
                width: parent.width
                height: 120

                Pressable {
                    id: copyId
                    objectName: "UserId"
                    width: parent.width * 0.6
                    height: parent.height

                    Label {
                        id: userId
                        objectName: "Text"
                        anchors.centerIn: parent
                        width: parent.width
                        size: Style.smallText
                        color: Style.softInk
                    }
                }
                Pressable {
                    id: editionButton
                    objectName: "EditionButton"
                    width: parent.width * 0.4
                    height: parent.height

                    Label {
                        id: edition
                        objectName: "Edition"
                        anchors.centerIn: parent
                        size: Style.smallText
                        color: Style.softInk
                    }
                }
            }
        }
    }
}
