import common

PropIcon {
    itemId: 10011
}
