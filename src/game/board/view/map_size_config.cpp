/*
 * Fits a board's tiles to the screen and converts between slots and points. One scale is worked
 * out from the free room, the tile size follows from it, and both conversions use that size, so a
 * tile's resting point leads back to its slot. Column and row counts must be at least 1.
 */
#include "game/board/view/map_size_config.h"

#include <algorithm>
#include <cmath>

#include "game/data/config_data.h"

namespace zg {
namespace {

constexpr Vec2 kReference{ConfigData::ORIGINAL_SCREEN_WIDTH_I, ConfigData::ORIGINAL_SCREEN_HEIGHT_I};
constexpr Vec2 kTile{ConfigData::ORIGINAL_CELL_WIDTH_I, ConfigData::ORIGINAL_CELL_HEIGHT_I};

// Points outside the map go to its edge: with step 10 and count 5, offset -3 gives 0 and offset 57
// gives 4.
int IndexAt(float offset, float step, int count) {
  return static_cast<int>(std::clamp(std::floor(offset / step), 0.0F, static_cast<float>(count - 1)));
}

}  // namespace

MapSizeConfig::MapSizeConfig(int columns, int rows, Vec2 screen, bool withBanner)
    : ColumnCount(columns),
      RowCount(rows),
      CellScale(GetCellScale(columns, rows, screen, withBanner)),
      CellWidth(kTile.x * CellScale),
      CellHeight(kTile.y * CellScale) {}

float MapSizeConfig::GetCellScale(int columns, int rows, Vec2 screen, bool withBanner) {
  // A screen of another shape than the reference has more room along one axis.
  const float tallness = (screen.y / kReference.y) / (screen.x / kReference.x);
  const float height = std::max(tallness, 1.0F) * kReference.y - MAP_BORDER_HEIGHT - (withBanner ? kBannerHeight : 0);
  const float width = kReference.x / std::min(tallness, 1.0F) - MAP_BORDER_WIDTH;
  // Both divisions drop the fraction: a height of 1000 gives 666, and 7 rows get 95 each.
  const int rowSpace = static_cast<int>(height / kRootScale) / rows;
  const int columnSpace = static_cast<int>(width / kRootScale) / columns;
  return std::min(static_cast<float>(rowSpace) / kTile.y, static_cast<float>(columnSpace) / kTile.x);
}

Vec2 MapSizeConfig::PositionOf(Slot slot) const {
  // The added half centres a tile in its slot: four columns of width 10 rest at x -15, -5, 5 and
  // 15.
  return {(static_cast<float>(slot.column) + 0.5F - static_cast<float>(ColumnCount) / 2) * CellWidth,
          (static_cast<float>(slot.row) + 0.5F) * CellHeight};
}

Slot MapSizeConfig::TransformPointRelativeToMap2Pos(Vec2 point) const {
  return {IndexAt(point.x + static_cast<float>(ColumnCount) * CellWidth / 2, CellWidth, ColumnCount),
          IndexAt(point.y, CellHeight, RowCount)};
}

}  // namespace zg
