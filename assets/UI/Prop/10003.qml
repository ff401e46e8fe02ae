import common

PropIcon {
    itemId: 10003
}
