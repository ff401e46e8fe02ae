import QtQuick
import Zeil
import kit
import common

// The rank lists: a carousel of the two kinds, who is ranked and where, the rows, and the player's own row below.
Page {
    UIRankList {
        rankListTypeScroll: types
        lastRankListTypeButton: previous
        nextRankListTypeButton: next
        rangeTogglePersonal: everyone
        rangeToggleLabourUnion: guild
        rangeToggleFriend: friends
        locationToggleGlobal: world
        locationToggleLocal: country
        rankItemsScroll: list
        rankItemAsset: rowTemplate
        selfRankItem: self
        loadingRoot: loading
        noNetworkRoot: offline
        notLoginFacebookRoot: noFacebook
        noLabourUnionRoot: noGuild
        fbLoginButton: connect
    }

    component TypeHeader: Item {
        id: header

        property alias textId: title.textId
        property alias emoji: icon.emoji

        width: types.width
        height: types.height

        Item {
            anchors.centerIn: parent
            width: parent.width
            height: parent.height
            UIRankTypeItem {
            }
            Row {
                anchors.centerIn: parent
                spacing: Style.smallGap
                Icon {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    size: 100
                }
                Heading {
                    id: title
                    anchors.verticalCenter: parent.verticalCenter
                    size: Style.titleText
                }
            }
        }
    }

    Panel {
        full: true

        Slab {
            anchors.fill: parent
            color: Style.glass
        }
        Heading {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar + 10
            textId: 106301
        }

        Item {
            id: carousel
            objectName: "Types"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.topBar + 110
            width: 1000
            height: 140

            ScrollView {
                id: types
                objectName: "TypeScroll"
                anchors.fill: parent
                horizontal: true
                Row {
                    TypeHeader {
                        objectName: "LevelType"
                        textId: 106302
                        emoji: "🏁"
                    }
                    TypeHeader {
                        objectName: "BadgeType"
                        textId: 106303
                        emoji: "🏅"
                    }
                }
            }
            GlyphButton {
                id: previous
                objectName: "LastType"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Style.touch
                height: Style.touch
                glyph: "back"
            }
            GlyphButton {
                id: next
                objectName: "NextType"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Style.touch
                height: Style.touch
                glyph: "next"
            }
        }

        Column {
            id: choices
            anchors.horizontalCenter: parent.horizontalCenter
            y: carousel.y + carousel.height + Style.smallGap
            width: 960
            spacing: Style.smallGap

            TabBar {
                objectName: "Range"
                color: Style.cream
                Tab {
                    id: everyone
                    objectName: "Personal"
                    textId: 106304
                    isOn: true
                }
                Tab {
                    id: guild
                    objectName: "LabourUnion"
                    textId: 106305
                    visible: false
                }
                Tab {
                    id: friends
                    objectName: "Friend"
                    textId: 106306
                }
            }
            TabBar {
                objectName: "Location"
                color: Style.cream
                Tab {
                    id: world
                    objectName: "Global"
                    textId: 106307
                    isOn: true
                }
                Tab {
                    id: country
                    objectName: "Local"
                    textId: 106308
                }
            }
        }

        Item {
            id: board
            anchors.horizontalCenter: parent.horizontalCenter
            y: choices.y + choices.height + Style.gap
            width: 1000
            height: parent.height - y - 140 - 2 * Style.gap - Style.margin

            Card {
                anchors.fill: parent
                color: Style.glass
            }

            ScrollView {
                id: list
                objectName: "Rows"
                anchors.fill: parent
                anchors.margins: Style.smallGap
                Column {
                    id: rows
                    objectName: "Content"
                    width: list.width
                    spacing: Style.smallGap
                    Prototype {
                        id: rowTemplate
                        objectName: "Row"
                        RankListRow {
                        }
                    }
                }
            }

            Column {
                id: loading
                objectName: "Loading"
                anchors.centerIn: parent
                spacing: Style.gap
                visible: false
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 140
                    emoji: "⏳"
                }
                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Style.text
                    textId: 106309
                }
            }

            Column {
                id: offline
                objectName: "NoNetwork"
                anchors.centerIn: parent
                width: parent.width - 2 * Style.margin
                spacing: Style.gap
                visible: false
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 160
                    emoji: "📡"
                }
                Heading {
                    width: parent.width
                    size: Style.text
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.FixedSize
                    textId: 106101
                }
            }

            Column {
                id: noFacebook
                objectName: "NotLoginFacebook"
                anchors.centerIn: parent
                width: parent.width - 2 * Style.margin
                spacing: Style.gap
                visible: false
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 160
                    emoji: "👥"
                }
                Heading {
                    width: parent.width
                    size: Style.text
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.FixedSize
                    textId: 106310
                }
                Button {
                    id: connect
                    objectName: "FbLoginButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Style.blue
                    textId: 106311
                }
            }

            Column {
                id: noGuild
                objectName: "NoLabourUnion"
                anchors.centerIn: parent
                width: parent.width - 2 * Style.margin
                spacing: Style.gap
                visible: false
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 160
                    emoji: "🛡️"
                }
                Heading {
                    width: parent.width
                    size: Style.text
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.FixedSize
                    textId: 106312
                }
            }
        }

        RankListRow {
            id: self
            objectName: "SelfRow"
            anchors.horizontalCenter: parent.horizontalCenter
            y: board.y + board.height + Style.gap
            visible: false
        }
    }
}
