AppBanner {
    tint: "#3B7DD8"
    emoji: "✏️"
    name: "Kreuzwortkiste"
    line: "Jeden Tag ein neues Kreuzworträtsel."
}
