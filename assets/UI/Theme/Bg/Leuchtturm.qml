import QtQuick
import ".."

Landscape {
    source: "UI/Theme/Art/Leuchtturm"
}
