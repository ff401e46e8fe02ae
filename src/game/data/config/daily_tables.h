#pragma once

#include "game/data/row.h"

namespace zg {

/// One of the gifts that a day of the 30-day cycle draws from.
struct DailyGiftConfig {
  ZG_CONFIG_TABLE(DailyGiftConfig);
  ZG_COLUMN(int, id);
  ZG_COLUMN(int, prop);
  ZG_COLUMN(int, number);
  ZG_COLUMN(int, Probability);  ///< A weight.
  ZG_COLUMN(int, days);
  ZG_COLUMN(int, Rewardtype);  ///< 0 in the first cycle, 1 in all later ones.
  ZG_COLUMN(int, userType);
};

/// The rewards for one month of daily puzzles.
struct DailyLevelRewardConfig {
  ZG_CONFIG_TABLE(DailyLevelRewardConfig);
  ZG_COLUMN(QString, ID);          ///< Such as "2027/3".
  ZG_COLUMN(QString, StarCounts);  ///< The milestones but the last, which is the whole month.
  ZG_COLUMN(QString, RewardIDs);
  ZG_COLUMN(QString, RewardCounts);
  ZG_COLUMN(int, ReplaceProp);  ///< For a player who owns the month's theme.
  ZG_COLUMN(int, ReplaceCount);
};

/// A gift for a player who comes back.
struct ReturnRewardConfig {
  ZG_CONFIG_TABLE(ReturnRewardConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, level);
  ZG_COLUMN(int, offlineTime);  ///< Seconds.
  ZG_COLUMN(QString, rewardIDs);
  ZG_COLUMN(QString, rewardCounts);
  ZG_COLUMN(bool, claimRepeat);
};

}  // namespace zg
