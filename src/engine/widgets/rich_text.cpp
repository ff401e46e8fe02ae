/*
 * Rewrites markup to HTML in one pass over the known tags. The text between matches is escaped, so
 * any other tag comes out as visible letters, and line feeds become breaks.
 */
#include "engine/widgets/rich_text.h"

#include <QRegularExpression>

#include "engine/quick/convert.h"

namespace zg {
namespace {

QString Literal(const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); }

QString OpeningTag(const QString& name, const QString& value, const QColor& linkColor) {
  if (name == "a href") {
    const QString style = linkColor.isValid() ? " style=\"color:" + linkColor.name(QColor::HexArgb) + "\"" : "";
    return "<a href=\"" + value.toHtmlEscaped() + "\"" + style + ">";
  }
  if (name == "size") return QString("<span style=\"font-size:%1px\">").arg(value.toInt());
  const std::optional<Color> color = Color::Parse(value);
  // An unreadable colour still opens a span, because its closing tag will be turned into one that
  // ends a span.
  return color ? "<span style=\"color:" + ToQt(*color).name(QColor::HexArgb) + "\">" : "<span>";
}

}  // namespace

QString MarkupToHtml(const QString& markup, const QColor& linkColor) {
  // Group 1 is the name of a tag with a value in group 2; group 3 is a tag that passes through
  // unchanged.
  static const QRegularExpression tag(R"re(<(size|color|a href)="?([^>"\s]+)"?>|(</?[bi]>|</a>)|</size>|</color>)re");
  QString html;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
    html += Literal(markup.mid(done, match.capturedStart() - done));
    if (match.hasCaptured(1)) {
      html += OpeningTag(match.captured(1), match.captured(2), linkColor);
    } else {
      html += match.hasCaptured(3) ? match.captured(3) : "</span>";
    }
    done = match.capturedEnd();
  }
  return html + Literal(markup.mid(done));
}

}  // namespace zg
