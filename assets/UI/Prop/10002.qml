import common

PropIcon {
    itemId: 10002
}
