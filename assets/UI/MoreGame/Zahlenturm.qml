AppBanner {
    tint: "#6D4A94"
    emoji: "🔢"
    name: "Zahlenturm"
    line: "Stapel Zahlen, bis der Turm wackelt."
}
