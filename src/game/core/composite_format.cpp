/*
 * Walks the pattern once, copying plain characters and replacing each placeholder with its value,
 * padded to the asked width. A malformed brace, index or width throws, so no partly filled text is
 * returned.
 */
#include "game/core/composite_format.h"

#include <stdexcept>

namespace zg {
namespace {

[[noreturn]] void BadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

}  // namespace

QString FormatComposite(const QString& pattern, const QStringList& values) {
  QString text;
  const qsizetype size = pattern.size();
  // Past the end this yields a null character, so a brace in last place can be tested for a double
  // without reading outside the pattern.
  const auto at = [&](qsizetype i) { return i < size ? pattern[i] : QChar(); };
  for (qsizetype i = 0; i < size; ++i) {
    const QChar letter = pattern[i];
    if (letter == u'}') {
      if (at(i + 1) != u'}') BadFormat();
      text += u'}';
      ++i;
      continue;
    }
    if (letter != u'{') {
      text += letter;
      continue;
    }
    if (at(i + 1) == u'{') {
      text += u'{';
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    while (end < size && pattern[end] != u'}') {
      if (pattern[end] == u'{') BadFormat();
      ++end;
    }
    if (end == size) BadFormat();
    const QString inside = pattern.mid(i + 1, end - i - 1);
    // For {0,-6:N2} this keeps "0,-6": the index is 0, and the value ab gets four blanks after it.
    const QString spec = inside.section(':', 0, 0);
    bool isIndex = false;
    const int index = spec.section(',', 0, 0).trimmed().toInt(&isIndex);
    if (!isIndex || index < 0) BadFormat();
    int alignment = 0;
    if (spec.contains(',')) {
      bool isWidth = false;
      alignment = spec.section(',', 1).trimmed().toInt(&isWidth);
      if (!isWidth) BadFormat();
    }
    if (index >= values.size()) {
      throw std::invalid_argument(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    const QString& value = values[index];
    text += alignment >= 0 ? value.rightJustified(alignment) : value.leftJustified(-alignment);
    // Lands on the closing brace, and the loop's own step moves past it.
    i = end;
  }
  return text;
}

}  // namespace zg
