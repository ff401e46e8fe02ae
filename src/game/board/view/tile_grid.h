#pragma once

#include <optional>
#include <vector>

#include "game/board/map/letter_grid.h"
#include "game/board/view/cell.h"
#include "game/board/view/column_shadows.h"
#include "game/board/view/map_size_config.h"

namespace zg {

/// The tiles on the screen. A `LetterGrid` decides where each belongs; this moves them there.
class TileGrid : public Component {
  Q_OBJECT
  ZG_PART(Node, cellRoot)
  ZG_PART(Node, top)  ///< New tiles wait twice as high above their slots.
  ZG_PARTS(Node, cellShadows)
  ZG_PART(Node, sparks)  ///< The prototype of the burst of a tile that goes.

 public:
  /// Lays the map out, with its tiles above the screen.
  void InitMap(const MapTiles& map, bool withBanner);
  /// Returns the tiles to their pool.
  void ClearCell();

  /// Drops one row into place, and gives the seconds until the next should follow or, for the last, has landed.
  float DropRow(int row);
  /// Erases the tiles and lets those above them fall.
  void Erase(const CellList& cells);
  /// Closes emptied columns up towards the middle, with their shadows.
  void RemoveEmptyColumn();
  /// Turns the tiles to the slots of a shuffled map of the same letters, each to the first free cell of its letter.
  /// Gives the number of tiles that found none; they stay where they are until the board is cleared.
  int Rearrange(const MapTiles& map);
  void UpdateCellShadows() const { shadows_.UpdateCellShadows(grid_, layout_); }

  [[nodiscard]] const LetterGrid& Letters() const { return grid_; }
  [[nodiscard]] const MapSizeConfig& Layout() const { return layout_; }
  [[nodiscard]] const Node& CellRoot() const { return cellRoot; }
  /// Null for an empty slot.
  [[nodiscard]] Cell* GetCell(Slot slot) const;
  /// Column by column, from the bottom up.
  [[nodiscard]] CellList AllCells() const;
  /// The lowest column that has a tile in this row.
  [[nodiscard]] std::optional<int> FirstColumnOfRow(int row) const;

 protected:
  void OnCreate() override { shadows_ = ColumnShadows(cellShadows); }

 private:
  void OrderForDrawing() const;
  /// Launches the tiles of the row one after the other, the third and fourth together, the fifth and sixth...
  Task DropTiles(int row);
  void PlayCellShuffleAnim(Cell& cell);

  LetterGrid grid_;
  CellList cellsById_;
  CellList strays_;  ///< left out of the grid by a shuffle
  MapSizeConfig layout_;
  ColumnShadows shadows_;
};

}  // namespace zg
