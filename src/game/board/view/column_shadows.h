#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/board/map/letter_grid.h"
#include "game/board/view/map_size_config.h"

namespace zg {

/// The shadow under each column of tiles.
class ColumnShadows {
 public:
  ColumnShadows() = default;
  /// One image for each column of the grid.
  explicit ColumnShadows(std::vector<Node> images) : images_(std::move(images)) {}

  void HideShadows() const;
  /// Under the column's bottom tile; nothing for an empty column.
  void ShowCellShadow(int column, const LetterGrid& grid, const MapSizeConfig& layout, bool animate) const;
  /// Shows those of the columns that hold a tile, and no others.
  void UpdateCellShadows(const LetterGrid& grid, const MapSizeConfig& layout) const;
  /// Follows a column that closes up.
  void MoveShadow(int column, float toX, float seconds) const;

 private:
  [[nodiscard]] Node ImageOf(int column) const;

  std::vector<Node> images_;
};

}  // namespace zg
