import QtQuick

// The extra-word page of the players whose reward is bees.
ExtraWord1 {
    bees: true
}
