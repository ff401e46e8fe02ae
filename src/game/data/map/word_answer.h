#pragma once

#include <QString>
#include <vector>

#include "game/data/map/map_cell_data.h"

namespace zg {

/// The direction in which a word reads.
enum class WordOrientation { Right, Up, Left, Down };

/// The slot `steps` away from `start`.
Slot StepFrom(Slot start, WordOrientation orientation, int steps);

/// An answer as it lies on the grid.
struct WordAnswer {
  int PosX = 0;  ///< column of the first letter
  int PosY = 0;  ///< row of the first letter
  WordOrientation Orientation = WordOrientation::Right;
  QString Answer;

  [[nodiscard]] bool IsHorizontal() const {
    return Orientation == WordOrientation::Right || Orientation == WordOrientation::Left;
  }
  [[nodiscard]] bool IsReverse() const {
    return Orientation == WordOrientation::Up || Orientation == WordOrientation::Left;
  }

  /// The slots of its letters, in reading order.
  [[nodiscard]] std::vector<Slot> Slots() const;
  [[nodiscard]] bool Covers(Slot slot) const;

  /// The same word, wherever it lies.
  [[nodiscard]] bool Equal(const WordAnswer& other) const { return Answer == other.Answer; }
  [[nodiscard]] QString ToString() const;
};

}  // namespace zg
