import common

PropIcon {
    itemId: 20002
}
