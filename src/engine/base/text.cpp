#include "engine/base/text.h"

#include <QRegularExpression>

namespace zg {

QString FormatList(const QString& pattern, const QStringList& values) {
  static const QRegularExpression placeholder(R"(\{(\d{1,2})\})");
  QString text;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
    text += pattern.mid(done, match.capturedStart() - done);
    text += values.value(match.captured(1).toInt(), match.captured());
    done = match.capturedEnd();
  }
  return text + pattern.mid(done);
}

}  // namespace zg
