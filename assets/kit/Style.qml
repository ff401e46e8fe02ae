pragma Singleton
import QtQuick

// The colours, sizes and durations of the whole game. Sizes are design pixels on a canvas 1080 wide.
QtObject {
    readonly property color cream: "#FFF8EC"
    readonly property color sand: "#F2E4CB"
    readonly property color stone: "#BDB3C4"
    readonly property color ink: "#3B2F4A"
    readonly property color softInk: "#6B5E7B"
    readonly property color amber: "#FFB627"
    readonly property color gold: "#FFD98A"
    readonly property color green: "#1F9D63"
    readonly property color plum: "#6D4A94"
    readonly property color red: "#E5484D"
    readonly property color blue: "#3B7DD8"
    readonly property color white: "#FFFFFF"
    readonly property color night: "#1B2048"
    // Dark glass, for what lies straight on a landscape.
    readonly property color glass: Qt.rgba(0.09, 0.08, 0.22, 0.55)

    readonly property string fontFamily: "Dosis"
    readonly property int smallText: 34
    readonly property int text: 44
    readonly property int largeText: 56
    readonly property int titleText: 66
    readonly property int hugeText: 96

    readonly property int touch: 120
    readonly property int smallGap: 16
    readonly property int gap: 32
    readonly property int margin: 48
    // Full pages keep this much free for the top bar.
    readonly property int topBar: 190
    readonly property int radius: 36
    readonly property int largeRadius: 56
    readonly property int round: 9999
    readonly property int lip: 12
    // Around a text that lies on more than one colour.
    readonly property int outline: 3
    readonly property int dialogWidth: 900

    // Seconds for clips, milliseconds for QML's own animations.
    readonly property real enterTime: 0.3
    readonly property real leaveTime: 0.2
    readonly property int quickMs: 90
    readonly property int easyMs: 200

    function textOn(background: color): color {
        return 0.3 * background.r + 0.59 * background.g + 0.11 * background.b > 0.62 ? ink : white;
    }
}
