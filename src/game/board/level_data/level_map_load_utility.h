#pragma once

#include "game/board/level_data/map_data.h"

namespace zg {

/// Finds a level's recipe: in the downloaded pack (which the data layer fetches), or else in the shipped blocks of 100
/// levels.
///
/// Both are JSON objects from level numbers to recipes. A pack is named by the number of the one level that it holds.
class LevelMapLoadUtility {
 public:
  static MapData LoadLevelMapData(const LevelConfig& row);
};

}  // namespace zg
