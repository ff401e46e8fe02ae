import common

PropIcon {
    itemId: 10015
}
