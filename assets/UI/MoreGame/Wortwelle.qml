AppBanner {
    tint: "#E5484D"
    emoji: "🌊"
    name: "Wortwelle"
    line: "Finde Wörter, bevor die Welle kommt."
}
