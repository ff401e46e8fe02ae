import QtQuick
import Zeil
import kit

// A frame of a past wheel in the frame shop: its art, the chips it still misses and their price in frame coins.
// The buy button takes the theme's colours only while the player can pay.
Card {
    id: offer
    width: 944
    height: 260

    UIHeadFrameShopCell {
        frame: art
        icon: chip
        price: buy.label
        missing: left
        theme: look
        buyButton: buy
    }

    Card {
        x: Style.smallGap
        y: Style.smallGap
        width: 228
        height: 228
        color: Style.cream
        Picture {
            id: face
            anchors.centerIn: parent
            width: 150
            height: 150
            UIHead {
                icon: face
            }
        }
        Picture {
            id: art
            objectName: "Frame"
            anchors.centerIn: parent
            width: 200
            height: 200
        }
    }
    Row {
        x: 264
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.smallGap
        Icon {
            id: chip
            objectName: "Icon"
            anchors.verticalCenter: parent.verticalCenter
            size: 64
            emoji: "🧩"
        }
        Paragraph {
            id: left
            objectName: "Missing"
            anchors.verticalCenter: parent.verticalCenter
            width: 280
            color: Style.ink
        }
    }
    Button {
        id: buy
        objectName: "BuyButton"
        anchors {
            right: parent.right
            rightMargin: Style.gap
            verticalCenter: parent.verticalCenter
        }
        width: 290
        height: 140
        property color topColor: Style.stone  // the theme's pair: only its lower colour shows
        color: Style.stone
        icon: "UI/Prop/10015"
        ThemeImg {
            id: look
            typeId: 1
            enabled: false
        }
    }
}
