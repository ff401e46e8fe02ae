#pragma once

#include <QString>

#include "game/core/singleton.h"

namespace zg {

/// The daily puzzles.
class DailyManager : public Singleton<DailyManager> {
 public:
  void Init();
  void FinishDailyLevel();
  [[nodiscard]] QString CurrentPlayDateString() const;
  /// The level id of every completed day, each followed by a blank.
  [[nodiscard]] QString GetCompleteLevelIDs() const;
};

}  // namespace zg
