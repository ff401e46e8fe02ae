AppBanner {
    tint: "#1B2048"
    emoji: "✨"
    name: "Sternenpfad"
    line: "Verbinde die Sterne zu Bildern."
}
