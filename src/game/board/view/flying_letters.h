#pragma once

#include "engine/anim/tween.h"
#include "game/board/view/cell.h"

namespace zg {

/// Where letters fly to: they line up `gap` apart, centred on the target, shrink and fade.
struct LetterFlight {
  Node target;
  float gap = 0;
  float time = 0;
  Ease ease = Ease::OutQuad;
};

/// Flies each letter from its start, a position in the space of `root`. The letters' row is centred on the target's
/// x taken into the space of `root`, or, without `convertX`, on the target's own local x as it stands.
void FlyLetters(const Node& root, const QString& letters, const std::vector<Vec2>& starts, const LetterFlight& flight,
                bool convertX = true);

}  // namespace zg
