/*
 * Turns texts into numbers, characters and lists, and writes a map back as text. The numeric
 * parsers share ParseNumber, which logs a failure under the parser's name and answers 0 instead of
 * throwing. TryParseListInt builds on TryParseListString and TryParseInt, so it inherits the rules
 * of both.
 */
#include <algorithm>
#include <cmath>

#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg {
namespace {

/// `convert` is one of QString's conversions, which ignore the locale and surrounding blanks.
template <class Number>
Number ParseNumber(const char* parser, const QString& text, auto convert) {
  bool ok = false;
  const Number number = convert(&ok);
  // Qt reads "inf" and "nan" as valid floating-point texts, so the finite test turns them away
  // too.
  if (ok && std::isfinite(number)) return number;
  Log::Error(Format("{0} failed! string: {1}", parser, text));
  return 0;
}

}  // namespace

int CommonMethod::TryParseInt(const QString& text) {
  return ParseNumber<int>("TryParseInt", text, [&](bool* ok) { return text.toInt(ok); });
}

qint64 CommonMethod::TryParseLong(const QString& text) {
  return ParseNumber<qint64>("TryParseLong", text, [&](bool* ok) { return text.toLongLong(ok); });
}

float CommonMethod::TryParseFloat(const QString& text) {
  return ParseNumber<float>("TryParseFloat", text, [&](bool* ok) { return text.toFloat(ok); });
}

double CommonMethod::TryParseDouble(const QString& text) {
  return ParseNumber<double>("TryParseDouble", text, [&](bool* ok) { return text.toDouble(ok); });
}

QChar CommonMethod::TryParseChar(const QString& text) {
  if (text.size() == 1) return text.front();
  Log::Error("TryParseChar failed! string: " + text);
  return '0';
}

std::vector<int> CommonMethod::TryParseListInt(const QString& text, QChar separator) {
  std::vector<int> numbers;
  // A bad piece becomes 0 and keeps its place: "4,x,6" split at commas gives 4, 0, 6.
  for (const QString& piece : TryParseListString(text, separator)) numbers.push_back(TryParseInt(piece));
  return numbers;
}

QStringList CommonMethod::TryParseListString(const QString& text, QChar separator) {
  // Splitting an empty text would give one empty piece, not an empty list.
  return text.isEmpty() ? QStringList() : text.split(separator);
}

QString CommonMethod::ParseToString(const std::map<QString, QString>& pairs) {
  // Ordered as the invariant culture orders texts: letters before case, and a small letter before its capital.
  std::vector<std::pair<QString, QString>> sorted(pairs.begin(), pairs.end());
  std::ranges::stable_sort(sorted, [](const auto& left, const auto& right) {
    const int folded = QString::compare(left.first, right.first, Qt::CaseInsensitive);
    // Keys that differ only in case are compared in reverse, which puts a before A: b, A, a
    // becomes a, A, b.
    return folded != 0 ? folded < 0 : right.first < left.first;
  });
  QStringList texts;
  for (const auto& [key, value] : sorted) {
    // A pair with an empty side is dropped, so a with 1 and b with nothing give {a:1}.
    if (!key.isEmpty() && !value.isEmpty()) texts << key + ':' + value;
  }
  return '{' + texts.join(',') + '}';
}

}  // namespace zg
