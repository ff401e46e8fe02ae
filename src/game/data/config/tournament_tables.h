#pragma once

#include "game/data/row.h"

namespace zg {

/// One tournament season, in the order of the seasons.
struct SeasonConfig {
  ZG_CONFIG_TABLE(SeasonConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, SeasonName);
  ZG_COLUMN(QString, StartTime);
  ZG_COLUMN(QString, EndTime);
  ZG_COLUMN(QString, Background);
  ZG_COLUMN(QString, BackgroundIcon);
  ZG_COLUMN(int, Status);  ///< Above 0: listed.
  ZG_COLUMN(QString, CrownThemeId);
};

/// One crown level, in rising order of points.
struct CrownConfig {
  ZG_CONFIG_TABLE(CrownConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, CrownLevel);
  ZG_COLUMN(int, CrownPoint);
  ZG_COLUMN(int, CrownCup);
  ZG_COLUMN(QString, CrownIcon);
  ZG_COLUMN(QString, CrownSmallIcon);
  ZG_COLUMN(QString, ThemeCrownIcon);
  ZG_COLUMN(QString, ThemeCrownSmallIcon);
};

/// One box of the score track.
struct TournamentSoloRewardsConfig {
  ZG_CONFIG_TABLE(TournamentSoloRewardsConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, levelCount);  ///< The score that reaches it.
  ZG_COLUMN(QString, rewardIDs);
  ZG_COLUMN(QString, rewardCounts);
};

}  // namespace zg
