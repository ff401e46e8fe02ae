#pragma once

#include <QString>

#include "game/board/map/map_plan.h"
#include "game/data/config/level_tables.h"

namespace zg {

/// A level's row, parsed into what the generator works from.
struct LevelMapConfigInfos {
  explicit LevelMapConfigInfos(LevelConfig row);

  /// The level's topic, as the player reads it.
  [[nodiscard]] QString ThemeName() const;
  /// For the player's n-th shuffle in the level; 0 is one that the game made itself.
  [[nodiscard]] ShuffleRelief ReliefOfShuffle(int shuffleCount) const;

  [[nodiscard]] int configID() const { return levelConfig.Id; }
  [[nodiscard]] int levelNumber() const { return levelConfig.LevelId; }
  [[nodiscard]] int wordsCount() const { return static_cast<int>(plan.allWords.size()); }

  LevelConfig levelConfig;
  MapPlan plan;
};

}  // namespace zg
