import QtQuick
import Zeil
import kit
import common

// The battle pass: the season's tiers, first at the bottom, the free track on the left and the golden one on the right.
Page {
    UIBattlePass {
        closeButton: dialog.closeButton
        cellTemplate: rowTemplate
        scrollView: view
        pointsText: points
        countDown: time
        cardButton: card
        boughtMark: bought
        infoButton: info
        tipBubble: tip
        progress: bar
        banner: bannerPicture.image
    }

    Panel {
        Dialog {
            id: dialog
            objectName: "Panel"
            width: 1000
            titleId: 116050

            Banner {
                id: bannerPicture
                width: 640
                height: 220
            }
            CountdownLabel {
                id: time
                objectName: "Time"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                Label {
                    textId: 116032
                    anchors.verticalCenter: parent.verticalCenter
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
            ProgressBar {
                id: bar
                objectName: "Progress"
                width: 860
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                width: 900
                anchors.horizontalCenter: parent.horizontalCenter
                Label {
                    width: 450
                    horizontalAlignment: Text.AlignLeft
                    textId: 116033
                    color: Style.softInk
                }
                Label {
                    width: 450
                    horizontalAlignment: Text.AlignRight
                    textId: 116034
                    color: Style.softInk
                }
            }
            ScrollView {
                id: view
                objectName: "ScrollView"
                width: 920
                height: 700
                anchors.horizontalCenter: parent.horizontalCenter
                clip: true
                Column {
                    objectName: "Content"
                    width: view.width
                    spacing: 16
                    Prototype {
                        id: rowTemplate
                        objectName: "Cell"
                        TierRow {
                        }
                    }
                }
            }
            Button {
                id: card
                objectName: "CardButton"
                anchors.horizontalCenter: parent.horizontalCenter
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
            Label {
                id: bought
                objectName: "GoldActive"
                anchors.horizontalCenter: parent.horizontalCenter
                height: card.height
                verticalAlignment: Text.AlignVCenter
                textId: 116039
                color: Style.green
                visible: false
            }
        }
        GlyphButton {
            id: info
            objectName: "InfoButton"
            x: dialog.x - 22
            y: dialog.y - 38
            glyph: "info"
            color: Style.plum
        }
    }
}
