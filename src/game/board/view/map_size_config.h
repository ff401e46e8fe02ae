#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "game/data/map/map_cell_data.h"

namespace zg {

/// The size and the places of the tiles, in the space of the tile root: x from the middle, y from the lower edge.
struct MapSizeConfig {
  /// The tile root is this much larger on the screen.
  static constexpr float kRootScale = 1.5F;
  /// What the rest of the level screen needs, in design pixels.
  static constexpr float MAP_BORDER_HEIGHT = 670;
  static constexpr float MAP_BORDER_WIDTH = 30;
  static constexpr float kBannerHeight = 150;

  MapSizeConfig() = default;
  MapSizeConfig(int columns, int rows, Vec2 screen, bool withBanner);

  static float GetCellScale(int columns, int rows, Vec2 screen, bool withBanner);

  /// Where the tile of a slot rests.
  [[nodiscard]] Vec2 PositionOf(Slot slot) const;
  /// The slot of the map that is nearest to a point.
  [[nodiscard]] Slot TransformPointRelativeToMap2Pos(Vec2 point) const;

  int ColumnCount = 1;
  int RowCount = 1;
  float CellScale = 1;
  float CellWidth = 1;
  float CellHeight = 1;
};

}  // namespace zg
