#pragma once

#include "game/board/level_data/map_data.h"

namespace zg {

/// A level in play: its row and its map.
class LevelData {
 public:
  /// A main level that the player has passed before gets a new grid.
  explicit LevelData(const zg::LevelConfig& row);

  /// When the shuffle fails, that is reported and the map is replaced by a new one of all the level's words.
  void ShuffleMap(int shuffleCount);

  [[nodiscard]] const zg::LevelConfig& LevelConfig() const { return mapData_.Config(); }
  [[nodiscard]] const zg::MapData& MapData() const { return mapData_; }
  [[nodiscard]] zg::MapData& MapData() { return mapData_; }
  /// The row's `Id`, not the number that the player sees.
  [[nodiscard]] int LevelID() const { return LevelConfig().Id; }
  [[nodiscard]] QString ThemeName() const { return mapData_.ThemeName(); }

 private:
  zg::MapData mapData_;
};

}  // namespace zg
