import common

PropIcon {
    itemId: 5000002
}
