#pragma once

#include "game/data/row.h"

namespace zg {

/// The state of the daily puzzles, in a single row.
struct DailyLevelLocalData {
  ZG_TABLE(DailyLevelLocalData);
  ZG_COLUMN(int, ID);
  ZG_COLUMN(QString, UnlockDate);
  ZG_COLUMN(QString, CurrentPlayDate);
  ZG_COLUMN(int, LevelRandomIndex);
  ZG_COLUMN(QString, AppearedLevels);
  ZG_COLUMN(bool, CurrentLevelIsBuy);
};

}  // namespace zg
