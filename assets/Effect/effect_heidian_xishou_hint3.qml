import QtQuick
import kit

// The burst where a hint letter appears.
Sparks {
    width: 40
    height: 40
    burst: 12
    particleSize: 36
    speed: 420
}
