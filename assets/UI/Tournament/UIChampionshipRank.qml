import QtQuick
import Zeil
import kit
import common
import "../Seasons"

Page {
    UIChampionshipRank {
        closeButton: dialog.closeButton
        headIcon: head
        content: column
        scrollRect: view
        hoverCell: hover
        networkError: offline
        champCountDown: countDown
        itemTemplate: rowTemplate
        crownShowComponent: crownShow.display
    }

    Panel {
        Dialog {
            id: dialog
            width: 1040
            titleId: 106010

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap
                Item {
                    width: 120
                    height: 120
                    Plate {
                        anchors.fill: parent
                        radius: width / 2
                        color: Style.sand
                    }
                    Picture {
                        id: head
                        objectName: "HeadIcon"
                        anchors.fill: parent
                        anchors.margins: 6
                    }
                }
                CountdownLabel {
                    id: countDown
                    objectName: "CountDown"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            CrownShow {
                id: crownShow
                objectName: "CrownShow"
                anchors.horizontalCenter: parent.horizontalCenter
                compact: true
            }

            Item {
                id: viewport
                objectName: "Viewport"
                width: parent.width
                height: 820

                // The own row's copy stands here while the row is scrolled out of view.
                HoverCell {
                    id: hover
                    scrollView: view
                    viewport: viewport
                    cellTemplate: rowTemplate
                }

                ScrollView {
                    id: view
                    objectName: "ScrollView"
                    anchors.fill: parent
                    clip: true

                    Column {
                        id: column
                        objectName: "Content"
                        width: view.width
                        spacing: Style.smallGap
                        Prototype {
                            id: rowTemplate
                            objectName: "Row"
                            RankRow {
                            }
                        }
                    }
                }

                Paragraph {
                    id: offline
                    objectName: "NetworkError"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Style.margin
                    textId: 106101
                    visible: false
                }
            }
        }
    }
}
