/*
 * Computes which slots an answer covers, by stepping from its first letter in its reading
 * direction.
 */
#include "game/data/map/word_answer.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"

namespace zg {

Slot StepFrom(Slot start, WordOrientation orientation, int steps) {
  // Indexed by WordOrientation, so the order must match the enum. Two steps Left from (3,5) give
  // (1,5). Nothing is clipped to the board.
  constexpr std::array<Slot, 4> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  const Slot step = kSteps[static_cast<int>(orientation)];
  return {start.column + step.column * steps, start.row + step.row * steps};
}

std::vector<Slot> WordAnswer::Slots() const {
  std::vector<Slot> span;
  span.reserve(Answer.size());
  for (int i = 0; i < Answer.size(); ++i) span.push_back(StepFrom({PosX, PosY}, Orientation, i));
  return span;
}

bool WordAnswer::Covers(Slot slot) const { return std::ranges::count(Slots(), slot) > 0; }

QString WordAnswer::ToString() const {
  // Same order as WordOrientation.
  constexpr std::array kNames{"Right", "Up", "Left", "Down"};
  return Format("({0},{1}) ->{2}<-{3}", PosX, PosY, kNames[static_cast<int>(Orientation)], Answer);
}

}  // namespace zg
