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
  /// None when the topic has too few words that suit the grade and are not `resting`.
  [[nodiscard]] std::optional<QStringList> Pick(const Topic& topic, const Grade& grade,
                                                const QSet<QString>& resting) const;
  void MarkUsed(const QString& title, const QStringList& words);

 private:
  QHash<QString, QHash<QString, int>> uses_;  ///< by title, then by word
};

}  // namespace zg
