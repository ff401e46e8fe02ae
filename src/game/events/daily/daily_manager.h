#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The daily puzzles.
class DailyManager : public Singleton<DailyManager> {
 public:
  void Init();
  void FinishDailyLevel();
};

}  // namespace zg
