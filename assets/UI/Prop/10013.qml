import common

PropIcon {
    itemId: 10013
}
