#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Offers the packs for a first purchase.
class IceBreakManager : public Singleton<IceBreakManager> {
 public:
  void Init();
  /// `levelId` is the row's `Id`.
  void ShowIceBreakBundle(bool isLevelStart, int levelId);
};

}  // namespace zg
