#pragma once

#include <QChar>
#include <vector>

namespace zg {

/// The size of the largest board.
inline constexpr int kGridColumns = 10;
inline constexpr int kGridRows = 13;

/// A place on the board. Column 0 is the leftmost, row 0 the lowest.
struct Slot {
  int column = 0;
  int row = 0;

  [[nodiscard]] bool IsWithin(int columns, int rows) const {
    return column >= 0 && column < columns && row >= 0 && row < rows;
  }
  bool operator==(const Slot&) const = default;
};

/// One tile of a map, as it is built and saved.
struct MapCellData {
  int column = 0;
  int row = 0;
  QChar letter;
  int belongWordIndex = 0;     ///< the answer that the tile was placed for
  bool hintFind = false;       ///< carries the spyglass mark
  bool dailyHintFind = false;  ///< carries the daily spyglass mark

  bool operator==(const MapCellData&) const = default;
};

/// A map's size and its tiles, listed column by column from the bottom up.
struct MapTiles {
  int mapColumnCount = 0;
  int mapRowCount = 0;
  std::vector<MapCellData> cellsData;

  bool operator==(const MapTiles&) const = default;
};

}  // namespace zg
