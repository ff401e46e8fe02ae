#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/data/player/prop_local_data.h"

namespace zg {

/// One tier's row on the pass page: a free and a paid reward, and their claim buttons.
struct UIBattlePassCell {
  /// Tints of the reward pictures of unlocked and of locked tiers.
  static constexpr Color UnLockColor{1, 1, 1, 1};
  static constexpr Color LockColor{128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1};

  Node row;
  int Index = 0;
  int ShowLvNum = 0;
  bool IsUnlock = false;
  bool FreeHasClaim = false;
  bool PayHasClaim = false;
  bool HasPay = false;
  std::vector<PropLocalData> freeItems;
  std::vector<PropLocalData> payItems;
};

}  // namespace zg
