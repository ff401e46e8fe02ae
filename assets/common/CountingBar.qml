import QtQuick
import Zeil
import kit

// A progress bar that reads "3/10" and gets a tick when it is full. Bind it to a `Ref<AnimatedSlider>` part.
ProgressBar {
    id: bar

    property int formatId: 0
    property real animTime: 0.5

    AnimatedSlider {
        slider: bar
        text: bar
        completedText: tick
        progressTextFormat: bar.formatId
        animTime: bar.animTime
    }
    Icon {
        id: tick
        anchors.centerIn: parent
        size: bar.height * 0.7
        glyph: "check"
        color: Style.ink
        visible: false
    }
}
