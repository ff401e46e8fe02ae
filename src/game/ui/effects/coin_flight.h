#pragma once

#include "engine/scene/component.h"

namespace zg {

/// A handful of coins that burst from its node and are then drawn to a target.
class CoinFlight : public Component {
  Q_OBJECT
  ZG_PART(Node, coin)  ///< A Prototype.
  ZG_SETTING(int, count, 10)
  ZG_SETTING(float, spread, 170)

 public:
  /// The last coin reaches `target`, in world space, after `seconds`.
  void Fly(Vec2 target, float seconds);
};

}  // namespace zg
