#pragma once

#include <QString>

namespace zg {

/// Cuts the German meanings out of a dictionary article and lays them out for the dictionary page's label.
class DeDictionaryTextParser {
 public:
  /// What `Parse` gives for an article without a German entry or without meanings. Never shown.
  static constexpr auto kNoMeanings = "NoBedeutungen";
  /// One markup tag.
  static constexpr auto mRegExpForHtml = "<([^>]*)>";

  /// The word as a heading, one meaning a line, and `poweredBy` below, as label markup; or `kNoMeanings`. The
  /// article's own text is shown as it stands: nothing in it can become markup of the label.
  static QString Parse(const QString& word, const QString& html, const QString& poweredBy);
};

}  // namespace zg
