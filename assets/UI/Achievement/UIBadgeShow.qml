import QtQuick
import Zeil
import kit
import common

Page {
    UIBadgeShow {
        detailName: title
        detailIcon: icon
        detailTime: time
        detailDes: description
        detailOKBtn: ok
        extralCount: extral
        favoriteBtn: favourite
        gemstone: gem
        gemstoneText: gemText
        favourText: favourite.label
        favourFlagGO: flag
        particleSystema: burst
        effectPoints: points
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            closable: false

            Heading {
                id: title
                objectName: "TextTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Style.plum
            }
            Item {
                objectName: "Badge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 360
                Item {
                    id: points
                    objectName: "Effect_GetReward_point"
                    anchors.fill: parent
                    Repeater {
                        model: 8
                        Icon {
                            x: 180 + 160 * Math.cos(index * Math.PI / 4) - 24
                            y: 180 + 160 * Math.sin(index * Math.PI / 4) - 24
                            size: 48
                            glyph: "sparkle"
                        }
                    }
                }
                Sparks {
                    id: burst
                    objectName: "effect_XunZhang_baofa"
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    burst: 16
                    particleSize: 30
                    speed: 420
                }
                Item {
                    id: icon
                    objectName: "HD_Badge_Icon"
                    anchors.centerIn: parent
                    width: 0
                    height: 0
                    scale: 1.6
                }
                Label {
                    id: extral
                    objectName: "ExtralText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 40
                    color: Style.ink
                }
                Badge {
                    id: gem
                    objectName: "Gemstone"
                    x: parent.width - width - 20
                    y: 30
                    Label {
                        id: gemText
                        objectName: "Gemstonetext"
                        anchors.centerIn: parent
                        color: Style.white
                    }
                }
            }
            Plate {
                objectName: "Banner"
                anchors.horizontalCenter: parent.horizontalCenter
                width: time.implicitWidth + 2 * Style.margin
                height: 70
                radius: Style.round
                color: Style.plum
                Label {
                    id: time
                    objectName: "Text"
                    anchors.centerIn: parent
                    color: Style.white
                }
            }
            Paragraph {
                id: description
                objectName: "Text"
                horizontalAlignment: Text.AlignHCenter
                color: Style.ink
            }
            Button {
                id: favourite
                objectName: "ButtonFavorite"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Style.amber
                Icon {
                    id: flag
                    objectName: "ImageFlag"
                    anchors {
                        right: parent.right
                        top: parent.top
                        margins: -16
                    }
                    size: 64
                    emoji: "❤️"
                }
            }
            Button {
                id: ok
                objectName: "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "OK"
            }
        }
    }
}
