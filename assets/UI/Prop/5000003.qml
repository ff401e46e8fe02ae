import common

PropIcon {
    itemId: 5000003
}
