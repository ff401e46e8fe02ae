import QtQuick
import kit
import common

Burst {
    color: Style.amber
}
