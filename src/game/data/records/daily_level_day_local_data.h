#pragma once

#include "game/data/row.h"

namespace zg {

/// The daily puzzle of one day.
struct DailyLevelDayLocalData {
  ZG_TABLE(DailyLevelDayLocalData);
  ZG_COLUMN(QString, Date);
  ZG_COLUMN(int, LevelID);
  ZG_COLUMN(bool, Completed);
};

}  // namespace zg
