import QtQuick
import Zeil
import kit
import common

// The battle pass: the season's tiers, first at the bottom, the free track on the left and the golden one on the
// right, with the bar of the points running up between them. The ladder reaches from the card button up to the banner.
Page {
    UIBattlePass {
        closeButton: close
        cellTemplate: rowTemplate
        scrollView: view
        pointsText: points
        countDown: time
        cardButton: card
        infoButton: info
        tipBubble: tip
        bannerRect: bannerCard
        banner: bannerCard.image
        levelMarker: marker
        progressBar: bar
        progressFront: barFront
        progressBack: barBack
    }

    // Where the bar starts, 60 above the ladder's foot; it ends as far below its top. Its pivot is that point.
    component BarTrack: Item {
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: 60
        }
        width: 0
        height: 0
        transformOrigin: Item.Bottom
    }

    Panel {
        Plate {
            id: plate
            objectName: "Panel"
            anchors {
                horizontalCenter: parent.horizontalCenter
                top: parent.top
                topMargin: 150
                bottom: parent.bottom
                // clear of the advertising strip
                bottomMargin: 190
            }
            width: 1020
            radius: Style.largeRadius
            lip: 16

            TouchArea {
                anchors.fill: parent
            }
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -64
                textId: 116050
            }
            CloseButton {
                id: close
                x: plate.width - width + 22
                y: -38
            }
            GlyphButton {
                id: info
                objectName: "InfoButton"
                x: -22
                y: -38
                glyph: "info"
                color: Style.plum
            }
            CountdownLabel {
                id: time
                objectName: "Time"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 96
            }
        }
        Banner {
            id: bannerCard
            anchors {
                top: plate.top
                topMargin: 180
            }
            width: 940
            height: 300
            // The points so far, and which side is which.
            Slab {
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    top: parent.top
                    topMargin: 20
                }
                width: pointsRow.width + 2 * Style.gap
                height: 76
                radius: Style.round
                color: Style.cream
                borderColor: Style.plum
                borderWidth: 4
                Row {
                    id: pointsRow
                    anchors.centerIn: parent
                    spacing: Style.smallGap
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textId: 116032
                        color: Style.softInk
                    }
                    Label {
                        id: points
                        objectName: "Points"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Style.largeText
                        color: Style.plum
                    }
                }
            }
            Badge {
                anchors {
                    left: parent.left
                    bottom: parent.bottom
                    margins: 20
                }
                color: Style.sand
                textId: 116033
            }
            Badge {
                anchors {
                    right: parent.right
                    bottom: parent.bottom
                    margins: 20
                }
                color: "#FFE9B0"
                textId: 116034
            }
        }
        ScrollView {
            id: view
            objectName: "ScrollView"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: card.top
                bottomMargin: 36
            }
            width: 940
            height: 700
            transformOrigin: Item.Bottom
            clip: true
            Item {
                objectName: "Content"
                width: view.width
                height: ladder.height
                BarTrack {
                    Item {
                        id: bar
                        objectName: "ProgressBar"
                        width: barBack.width
                        height: barFront.height
                        y: -height / 2
                        transformOrigin: Item.Left
                        rotation: -90
                        Slab {
                            id: barBack
                            objectName: "Background"
                            height: barFront.height
                            radius: Style.round
                            color: Style.stone
                        }
                        Slab {
                            id: barFront
                            objectName: "Foreground"
                            height: 40
                            radius: Style.round
                            color: Style.amber
                            sheen: 0.25
                            visible: width > 0
                        }
                    }
                }
                Column {
                    id: ladder
                    objectName: "Ladder"
                    anchors.horizontalCenter: parent.horizontalCenter
                    Prototype {
                        id: rowTemplate
                        objectName: "Cell"
                        width: 900
                        height: 240
                        TierRow {
                        }
                    }
                }
                BarTrack {
                    // Rides on the bar's end.
                    Slab {
                        id: marker
                        objectName: "LevelMarker"
                        x: -width / 2
                        y: -height / 2
                        width: 84
                        height: width
                        radius: Style.round
                        color: Style.amber
                        borderColor: Style.white
                        borderWidth: 6
                        Icon {
                            anchors.centerIn: parent
                            size: 50
                            glyph: "star"
                            color: Style.white
                        }
                    }
                }
            }
        }
        Button {
            id: card
            objectName: "CardButton"
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: plate.bottom
                bottomMargin: 56
            }
            width: 620
            textId: 116035
            Badge {
                id: tip
                objectName: "Tip"
                x: parent.width - width / 2 - 20
                y: -20
                textId: 116036
            }
        }
    }
}
