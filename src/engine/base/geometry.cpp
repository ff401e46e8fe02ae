/*
 * Rewrites the colour forms with a trailing alpha into the order that QColor reads, and leaves the
 * parsing to it.
 */
#include "engine/base/geometry.h"

#include "engine/quick/convert.h"

namespace zg {

std::optional<Color> Color::Parse(const QString& text) {
  QString name = text.trimmed();
  // "#f80c" becomes "#ff8800cc" here and "#ccff8800" in the next step.
  if (name.startsWith('#') && name.size() == 5) {
    QString doubled = "#";
    for (const QChar digit : name.mid(1)) doubled += QString(2, digit);
    name = doubled;
  }
  // QColor wants the alpha first.
  if (name.startsWith('#') && name.size() == 9) name = '#' + name.right(2) + name.mid(1, 6);
  const QColor color(name);
  return color.isValid() ? std::optional(FromQt(color)) : std::nullopt;
}

}  // namespace zg
