#pragma once

#include <QHash>
#include <QSet>
#include <optional>

#include "grade.h"
#include "topic.h"

namespace zg {

/// Draws the answers of a level from a topic, and sees to it that a topic brings new words when it returns.
class WordPicker {
 public:
  /// None when the topic has too few words that suit the grade and are not `resting`, or when more than the share
  /// `mostKnown` of them were answers of its earlier levels. `reachForNewWords` lets a topic that comes back look
  /// past the head of its list and into its returning words for words that it has not brought yet.
  [[nodiscard]] std::optional<QStringList> Pick(const Topic& topic, const Grade& grade, const QSet<QString>& resting,
                                                bool reachForNewWords = false, double mostKnown = 1) const;
  void MarkUsed(const QString& title, const QStringList& words);

 private:
  QHash<QString, QHash<QString, int>> uses_;  ///< by title, then by word
};

}  // namespace zg
