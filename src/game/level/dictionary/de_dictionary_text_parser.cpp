#include "game/level/dictionary/de_dictionary_text_parser.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <utility>

namespace zg {
namespace {

constexpr auto kGermanMarker = "title=\"Wiktionary:Deutsch\"";
constexpr int kGermanSkip = 30;  // the marker and the rest of its link tag
constexpr auto kSectionEnd = "Wiktionary:";
constexpr auto kMeaningsHeading = "Bedeutungen:";
constexpr int kMeaningsHeadingLength = 12;
constexpr auto kNextParagraph = "<p";

constexpr std::array<std::pair<const char*, const char*>, 7> kEntities{{
    {"&#160;", " "},
    {"&#34;", "\""},
    {"&#39;", "'"},
    {"&#38;", "&"},
    {"&#60;", "<"},
    {"&#62;", ">"},
    {"&#58;", ":"},
}};

// The label reads a "<" that starts one of its tags as markup. A word joiner after each "<" keeps the text looking
// the same and stops that.
QString Literal(QString text) { return text.replace('<', QStringLiteral("<\u2060")); }

QString Clean(QString text) {
  static const QRegularExpression tag(DeDictionaryTextParser::mRegExpForHtml);
  static const QRegularExpression otherEntity("&#[a-zA-Z0-9]*;");
  text.remove(tag);
  for (const auto& [entity, letter] : kEntities) text.replace(entity, letter);
  text.replace(otherEntity, " ");
  return text.mid(kMeaningsHeadingLength);
}

}  // namespace

QString DeDictionaryTextParser::Parse(const QString& word, const QString& html, const QString& poweredBy) {
  const qsizetype german = html.indexOf(kGermanMarker);
  if (german < 0) return kNoMeanings;
  QString section = html.mid(german + kGermanSkip);
  const qsizetype sectionEnd = section.indexOf(kSectionEnd);
  if (sectionEnd >= 0) section.truncate(sectionEnd);

  const qsizetype meaningsStart = section.indexOf(kMeaningsHeading);
  if (meaningsStart < 0) return kNoMeanings;
  QString meanings = section.mid(meaningsStart);
  const qsizetype meaningsEnd = meanings.indexOf(kNextParagraph);
  if (meaningsEnd >= 0) {
    meanings.truncate(meaningsEnd);
  } else if (sectionEnd < 0) {
    // The list runs to the end of the reply, which has been cut short: what arrived may be a part of a meaning.
    return kNoMeanings;
  }

  QString result = "<size=20> </size>\n";
  result += QString("<size=80>%1</size>\n").arg(Literal(word.toUpper()));
  for (const QString& line : Clean(meanings).split('\n', Qt::SkipEmptyParts)) {
    result += QString("<size=24> </size>\n<size=41>%1.</size>\n").arg(Literal(line));
  }
  result += QString("<size=30> </size>\n<size=30><color=#4F4D55D1>%1</color></size>\n<size=30> </size>")
                .arg(Literal(poweredBy));
  return result;
}

}  // namespace zg
