import QtQuick
import Zeil
import kit

// The crown display of a season: banner with name, dates and state, the row of crowns, the crown points and the bar
// towards the next crown. The season page and the tournament rank page hold one.
Item {
    id: show

    /// Without the banner, for the tournament rank page.
    property bool compact: false
    readonly property int listTop: compact ? 0 : 300
    readonly property alias display: crownShow

    width: 804
    height: listTop + 520

    UICrownShowComponent {
        id: crownShow
        bg: banner
        fadeOutBg: change
        slider: bar
        seasonText: name
        dateText: dates
        progressText: stateText
        progressImage: statePill
        crownPointText: points
        scrollView: crownList
        flyObject: flying
    }

    Picture {
        id: banner
        objectName: "Banner"
        width: parent.width
        height: 280
        visible: !show.compact
        radius: 36
        sizing: Picture.Crop
        Picture {
            id: change
            objectName: "Change"
            anchors.fill: parent
            radius: 36
            sizing: Picture.Crop
            visible: false
        }
        Slab {
            x: 24
            y: 24
            width: 520
            height: 160
            radius: 30
            color: "#3B2F4ACC"
            Label {
                id: name
                objectName: "SeasonText"
                x: 24
                y: 10
                width: parent.width - 48
                height: 80
                size: Style.largeText
                color: Style.white
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: dates
                objectName: "DateText"
                x: 24
                y: 92
                width: parent.width - 48
                height: 52
                size: Style.smallText
                color: Style.cream
                horizontalAlignment: Text.AlignLeft
            }
        }
        Slab {
            id: statePill
            objectName: "InProgress"
            anchors {
                right: parent.right
                rightMargin: 24
                bottom: parent.bottom
                bottomMargin: 24
            }
            width: 220
            height: 72
            radius: Style.round
            color: Style.green
            Label {
                id: stateText
                objectName: "Text"
                anchors.fill: parent
                size: Style.smallText
                color: Style.white
            }
        }
    }

    Slab {
        id: glow
        objectName: "Highlight"
        anchors.horizontalCenter: parent.horizontalCenter
        y: show.listTop
        width: 280
        height: 260
        radius: 60
        color: Style.sand
        opacity: 0
        Animator {
            Clip {
                name: "on"
                when: "on"
                length: 0.25
                Track {
                    property: "opacity"
                    to: 1
                }
            }
            Clip {
                name: "off"
                when: "off"
                length: 0.15
                Track {
                    property: "opacity"
                    to: 0
                }
            }
        }
    }
    ScrollView {
        id: crownScroll
        objectName: "CrownList"
        y: show.listTop
        width: parent.width
        height: 260
        horizontal: true

        Item {
            Prototype {
                id: crownCell
                // A crown shrinks and fades from the middle of the list towards its edges.
                Item {
                    id: cellRoot

                    width: 250
                    height: 250
                    UICrownCell {
                        animator: cellRoot
                        crownIcon: holder
                    }
                    Item {
                        id: holder
                        objectName: "Crown"
                        x: 25
                        y: 40
                        width: 200
                        height: 170
                    }
                    Animator {
                        Clip {
                            name: "scroll"
                            length: 1
                            Track {
                                property: "scale"
                                values: [0.66, 1, 0.66]
                                easing: Easing.Linear
                            }
                            Track {
                                property: "opacity"
                                values: [0.53, 1, 0.53]
                                easing: Easing.Linear
                            }
                        }
                    }
                }
            }
        }
        RecyclingList {
            id: list
            cell: crownCell
            cellSize: 250
            spacing: 10
            carousel: true
        }
        UICrownScrollView {
            id: crownList
            list: list
            particle: glow
        }
    }
    Row {
        id: pointRow
        objectName: "CrownPoint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: show.listTop + 280
        spacing: 16
        Icon {
            id: pointIcon
            size: 90
            source: "UI/Prop/5000004"
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "CrownPointText"
            width: 220
            height: 96
            size: Style.titleText
            color: Style.plum
            horizontalAlignment: Text.AlignLeft
            AnimatedText {
                id: points
            }
        }
    }
    ProgressBar {
        id: barView
        objectName: "Slider"
        anchors.horizontalCenter: parent.horizontalCenter
        y: show.listTop + 410
        width: 700
        height: 60
        AnimatedSlider {
            id: bar
            slider: barView
            animTime: 0.4
        }
    }

    Prototype {
        id: flying
        Item {
            x: show.width / 2
            y: show.compact ? -60 : 140
            UIFlyObject {
                obj: flyingPoints
                target: pointIcon
                flyTime: 0.7
            }
            Picture {
                id: flyingPoints
                x: -70
                y: -70
                width: 140
                height: 140
                source: "UI/Prop/5000004"
            }
        }
    }
}
