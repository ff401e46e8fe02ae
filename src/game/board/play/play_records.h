#pragma once

#include <QStringList>

namespace zg {

/// What outlasts leaving and re-entering a level, even when its save does not: the wrong swipes, and the words that
/// have been counted already. A replayed level keeps neither, a daily puzzle only the wrong swipes.
class PlayRecords {
 public:
  /// For the level being played.
  void Load();
  /// When it has been won.
  void Clear();

  void CountWrongSwipe();
  [[nodiscard]] int PersistentWrongTimes() const { return wrongTimes_; }

  void SaveFoundWordsInMaxNormalLevel(const QString& word);
  [[nodiscard]] bool IsAlreadyFound(const QString& word) const;

 private:
  int wrongTimes_ = 0;
  QStringList foundWords_;
};

}  // namespace zg
