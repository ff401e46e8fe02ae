#pragma once

#include "game/data/row.h"

namespace zg {

/// The endless levels of one theme.
struct ThemeGeneratedLevelsConfig {
  ZG_CONFIG_TABLE(ThemeGeneratedLevelsConfig);
  ZG_COLUMN(int, ThemeID);
  ZG_COLUMN(QString, LevelsInfo);  ///< "difficulty|id,id|weight" entries, joined by "&".
};

/// The difficulty at one of the curve's 100 positions.
struct EndlessLevelDifficultyCurve {
  ZG_CONFIG_TABLE(EndlessLevelDifficultyCurve);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Difficulty);
};

/// A name for endless levels.
struct EndlessLevelNameConfig {
  ZG_CONFIG_TABLE(EndlessLevelNameConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, Text);
};

/// The names that an endless theme's levels may get.
struct ThemeNames {
  ZG_CONFIG_TABLE(ThemeNames);
  ZG_COLUMN(int, ThemeID);
  ZG_COLUMN(QString, TextIDs);  ///< EndlessLevelNameConfig ids, joined by "&".
};

}  // namespace zg
