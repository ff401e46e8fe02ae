import common

PropIcon {
    itemId: 10024
}
