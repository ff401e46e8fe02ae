#pragma once

#include <QStringList>
#include <vector>

#include "game/board/level_data/level_map_config_infos.h"
#include "game/data/map/map_cell_data.h"

namespace zg {

struct NormalArchiveCache;

/// A level's grid as data, with the answers that are still to be found in it.
class MapData : public MapTiles {
 public:
  /// Replays the recipe. Without one, or with one that does not fit the level, the grid is generated.
  MapData(const LevelConfig& row, const QString& recipeText);

  /// Rebuilds the grid from the remaining answers. False, with the tiles unchanged, when they do not fit.
  bool Shuffle(int shuffleCount);
  void ApplyArchieve(const NormalArchiveCache& save);
  /// Takes the tiles now on the board, given column by column from the bottom up, in place of the map's.
  void UpdateMapByCells(std::vector<MapCellData> cells) { cellsData = std::move(cells); }

  /// No grid could be built: the map has no tiles, and must not be played.
  [[nodiscard]] bool IsBad() const { return cellsData.empty(); }
  /// Whether every start of the level gives a map of this size.
  [[nodiscard]] bool HasFixedSize() const { return fromRecipe_; }

  [[nodiscard]] const LevelConfig& Config() const { return levelConfigInfo_.levelConfig; }
  [[nodiscard]] int configID() const { return levelConfigInfo_.configID(); }
  [[nodiscard]] QString ThemeName() const { return levelConfigInfo_.ThemeName(); }
  /// In the order of the level's row.
  [[nodiscard]] const QStringList& AllAnswers() const { return levelConfigInfo_.plan.allWords; }
  /// "Free" or "Line", for the analytics.
  [[nodiscard]] QString GameStep() const;

  QStringList remainAnswers;

 private:
  void SetTiles(MapTiles tiles) { static_cast<MapTiles&>(*this) = std::move(tiles); }

  LevelMapConfigInfos levelConfigInfo_;
  bool fromRecipe_ = false;
};

}  // namespace zg
