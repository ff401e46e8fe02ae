#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace zg {

/// One tier's row on the pass page: a free and a paid reward, and their claim buttons.
struct UIBattlePassCell {
  /// Tints of the reward pictures of unlocked and of locked tiers.
  static constexpr Color UnLockColor{1, 1, 1, 1};
  static constexpr Color LockColor{128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1};

  bool IsUnlock = false;
  bool FreeHasClaim = false;
  bool PayHasClaim = false;
  bool HasPay = false;
  QStringList FreeItemIdList;
  std::vector<int> FreeItemNumList;
  QStringList PayItemIdList;
  std::vector<int> PayItemNumList;
  int ShowLvNum = 0;
  int Index = 0;

  Node row;
  Node freeClaimHolder;
  Node payClaimHolder;
  Node payList;  ///< Holds a copy of a style template for each paid item.

  std::function<void(UIBattlePassCell&)> freeClaimClickCallback;
  std::function<void(UIBattlePassCell&)> payClaimClickCallback;
};

}  // namespace zg
