import QtQuick
import kit
import common

// The shine at the gift slider when its gift is due.
Burst {
    color: Style.gold
}
