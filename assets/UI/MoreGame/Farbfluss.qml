AppBanner {
    tint: "#1F9D63"
    emoji: "🎨"
    name: "Farbfluss"
    line: "Leite die Farben in die richtigen Becher."
}
