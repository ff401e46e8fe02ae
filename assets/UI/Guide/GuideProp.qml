import QtQuick
import Zeil
import kit

// A prop's icon that flies from the middle of the screen into its button, and bursts there.
Item {
    width: 160
    height: 160

    UIGuidePropFly {
        guideProp: icon
        guidePropImage: icon
        boomParticleSystem: sparks
        hintSprites: ["UI/Prop/10002", "UI/Prop/10003", "UI/Prop/10011"]
    }

    Icon {
        id: glow
        anchors.centerIn: parent
        size: 300
        glyph: "glow"
        color: Style.gold
        visible: icon.visible
    }
    Icon {
        id: icon
        objectName: "GuideProp"
        anchors.centerIn: parent
        size: 160
        source: "UI/Prop/10003"
    }
    Sparks {
        id: sparks
        objectName: "Boom"
        anchors.centerIn: parent
        autoplay: false
    }
}
