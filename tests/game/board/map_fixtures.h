#pragma once

#include <QStringList>

#include "game/board/map/letter_grid.h"
#include "game/board/map/map_plan.h"

namespace zg::test {

/// A map from its picture, top row first; a dot is an empty slot.
inline MapTiles MapFromRows(const QStringList& rows) {
  MapTiles map{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  for (int column = 0; column < map.mapColumnCount; ++column) {
    for (int row = 0; row < map.mapRowCount; ++row) {
      const QChar letter = rows[map.mapRowCount - 1 - row][column];
      if (letter != u'.') map.cellsData.push_back({column, row, letter});
    }
  }
  return map;
}

/// The picture of a grid, without the empty rows on top.
inline QStringList RowsOf(const LetterGrid& grid, int columns) {
  QStringList rows;
  for (int row = 0; row < kGridRows; ++row) {
    QString line;
    for (int column = 0; column < columns; ++column) {
      line += grid.At({column, row}).value_or(LetterGrid::Tile{u'.'}).letter;
    }
    if (line != QString(columns, u'.')) rows.prepend(line);
  }
  return rows;
}

inline QStringList RowsOf(const MapTiles& map) { return RowsOf(LetterGrid(map), map.mapColumnCount); }

inline MapPlan PlanOf(const QString& words, int maxCols) {
  return {.levelNumber = 7, .allWords = words.split(u' '), .maxCols = maxCols, .answerNum = 2};
}

}  // namespace zg::test
