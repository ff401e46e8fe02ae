/*
 * Parses dates against a small format language and prepares texts for display. `ParseDateTime`
 * does the strict work, and `TryParseDateTime` replaces its failure with a neutral date. The other
 * methods stand alone.
 */
#include <QRegularExpression>

#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"

namespace zg {

// By hand: Qt's parser reads a text in the desktop's zone, where the hour that summer time skips does not exist.
std::optional<QDateTime> CommonMethod::ParseDateTime(const QString& text, const QString& format) {
  // A letter's place in this string is its place in `fields`, so the two orders must agree. Fields
  // that the format lacks keep their defaults.
  static const QString kFieldLetters = "yMdHms";
  std::array fields{1970, 1, 1, 0, 0, 0};
  qsizetype position = 0;
  for (qsizetype i = 0; i < format.size();) {
    const QChar letter = format[i];
    const qsizetype field = kFieldLetters.indexOf(letter);
    if (field < 0) {
      if (position >= text.size() || text[position] != format[i]) return std::nullopt;
      ++position;
      ++i;
      continue;
    }
    int width = 0;
    for (; i < format.size() && format[i] == letter; ++i) ++width;
    int digits = 0;
    int value = 0;
    // A field takes at least as many digits as its letters and at most two, or its width if
    // larger: "M" accepts 3 and 12, "MM" rejects "3/", and "yyyy" needs four.
    for (; digits < std::max(width, 2) && position < text.size(); ++digits, ++position) {
      if (text[position] < '0' || text[position] > '9') break;
      value = value * 10 + text[position].digitValue();
    }
    if (digits < width) return std::nullopt;
    fields.at(field) = value;
  }
  const QDate date(fields[0], fields[1], fields[2]);
  const QTime time(fields[3], fields[4], fields[5]);
  // Leftover text fails too, as do impossible values such as month 13.
  if (position != text.size() || !date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time, Qt::UTC);
}

QDateTime CommonMethod::TryParseDateTime(const QString& text, const QString& format) {
  return ParseDateTime(text, format).value_or(GameManager::Zero());
}

QString CommonMethod::GetMonthName(int month) {
  constexpr int kJanuaryText = 70098;
  // Months count from 1 and have consecutive text ids: 1 gives 70098 and 12 gives 70109.
  return LocalLanguage::Item(kJanuaryText + month - 1);
}

QString CommonMethod::ClearHtmlSymbols(QString html) {
  static const QRegularExpression kTag("<[^>]*>");
  static const QRegularExpression kFootnote("&#91;.*&#93;");
  static const QRegularExpression kOtherEntity("&#[a-zA-Z0-9]*;");
  // Tags go before symbols are decoded, so "&#60;b&#62;" becomes a visible "<b>" and is not
  // removed as a tag.
  html.remove(kTag).replace("&#160;", " ");
  for (const QChar symbol : QStringView(u"\"'&<>:")) html.replace(Format("&#{0};", int{symbol.unicode()}), symbol);
  // Footnotes go before the remaining entities; otherwise "&#91;1&#93;" would lose its brackets
  // and leave the 1 behind.
  return html.remove(kFootnote).replace(kOtherEntity, " ");
}

// Shortest first; texts of equal length keep their order.
void CommonMethod::SortStringByLength(QStringList& texts) { std::ranges::stable_sort(texts, {}, &QString::size); }

}  // namespace zg
