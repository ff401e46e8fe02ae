#pragma once

#include <QString>

#include "game/core/singleton.h"

namespace zg {

/// The daily puzzles.
class DailyManager : public Singleton<DailyManager> {
 public:
  void Init();
  void FinishDailyLevel();
  void RefreshUnlockInfo();
  /// A bought earlier day stays current until it is completed; a free day until the date changes.
  void CorrectCurrentPlayDate();
  void Play(const QString& date);
  [[nodiscard]] bool Unlocked() const;
  [[nodiscard]] bool TodayLevelCompleted() const;
  [[nodiscard]] bool CurrentLevelCompleted() const;
  [[nodiscard]] QString CurrentPlayDateString() const;
  /// The level id of every completed day, each followed by a blank.
  [[nodiscard]] QString GetCompleteLevelIDs() const;
};

}  // namespace zg
