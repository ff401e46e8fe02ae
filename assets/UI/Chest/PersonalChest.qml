import QtQuick
import Zeil
import kit
import common

// The treasure chest: the bar of the stage being filled, with its prize at the end. A tap on the prize shows what
// it holds; a timed chest shows the time left.
Item {
    id: widget

    property bool inDescription: false

    width: 760
    height: 220

    UIPersonalTreasureChest {
        remainTimeCountDown: countdown
        showDescriptonBtn: info
        giftBtn: gift
        chestBox: box
        rewardRoot: rewards
        rewardTips: tips
        progress: bar
        closeButton: tipsClose
        timeParentGo: countdown
        symbolIcon: symbol
        personalChestFlyPrefab: flying
        addAmount: plus
        singleReward: single
        singleRewardNum: singleCount
        inDescription: widget.inDescription
        symbolDefault: "🗝️"
        symbolSEA: "🐚"
    }

    component Prize: Pressable {
        id: prize

        property alias source: picture.source

        width: 190
        height: 190

        Icon {
            id: picture
            anchors.centerIn: parent
            size: 170
        }
        Animator {
            Clip {
                name: "Idle"
                when: "Idle !Open !Finish"
                loop: true
                length: 1.6
                Track {
                    target: picture
                    property: "rotation"
                    values: [0, -5, 5, 0, 0]
                }
            }
            Clip {
                name: "Open"
                when: "Open"
                length: 0.5
                Track {
                    target: picture
                    property: "scale"
                    values: [1, 1.35, 1.1]
                }
            }
            Clip {
                name: "Finish"
                when: "Finish"
                length: 0.2
                Track {
                    target: picture
                    property: "opacity"
                    to: 0.45
                }
            }
        }
    }

    Item {
        id: symbol
        objectName: "Symbol"
        x: 0
        y: (widget.height - height) / 2
        width: 110
        height: 110

        Icon {
            objectName: "Icon"
            anchors.fill: parent
        }
    }
    Prototype {
        id: flying
        objectName: "Flying"
        Icon {
            size: 60
        }
    }
    CountingBar {
        id: bar
        objectName: "Bar"
        x: symbol.width + Style.smallGap
        y: (widget.height - height) / 2
        width: widget.width - x - 200
        height: 60
    }
    Label {
        id: plus
        objectName: "Plus"
        x: bar.x
        y: bar.y - 70
        width: bar.width
        height: 60
        size: Style.largeText
        color: Style.amber
    }
    CountdownLabel {
        id: countdown
        objectName: "Countdown"
        anchors.horizontalCenter: bar.horizontalCenter
        y: bar.y + bar.height + 12
    }

    Item {
        id: prizes
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 190
        height: 190

        // A stage's prize and the last one are both the treasure chest, one picture wherever it shows.
        Prize {
            id: gift
            objectName: "Gift"
            source: "UI/Chest/Art/TreasureChest"
        }
        Prize {
            id: box
            objectName: "Chest"
            source: "UI/Chest/Art/TreasureChest"
            visible: false
        }
        Item {
            id: single
            objectName: "Single"
            property int itemId: 10010
            anchors.fill: parent
            visible: false

            PropIcon {
                itemId: single.itemId
            }
            Badge {
                id: singleCount
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
            }
        }
        GlyphButton {
            id: info
            objectName: "Info"
            anchors.left: parent.left
            anchors.top: parent.top
            glyph: "info"
            width: 70
            height: 70
            visible: !widget.inDescription
        }
    }

    Card {
        id: tips
        objectName: "Rewards"
        anchors.right: parent.right
        anchors.bottom: prizes.top
        width: rewards.width + 2 * Style.gap
        height: rewards.height + 2 * Style.gap
        color: Style.cream
        visible: false

        RewardGrid {
            id: rewards
            x: Style.gap
            y: Style.gap
            cellWidth: 170
            countFormat: "x{0}"
        }
        Pressable {
            id: tipsClose
            anchors.fill: parent
        }
    }
}
