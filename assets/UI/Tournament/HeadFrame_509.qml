import Zeil

// The picture beside this template, for pages that place it whole.
Picture {
    width: 140
    height: 140
    source: "UI/Tournament/HeadFrame_509"
}
