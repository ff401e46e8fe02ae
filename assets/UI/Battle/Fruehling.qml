import Zeil

// The picture beside this template: the banner of a battle-pass season.
Picture {
    width: 920
    height: 300
    source: "UI/Battle/Fruehling"
}
