import common

PropIcon {
    itemId: 10010
}
