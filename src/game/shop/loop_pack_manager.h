#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Offers the recurring packs.
class LoopPackManager : public Singleton<LoopPackManager> {
 public:
  void Init();
  /// `levelId` is the row's `Id`.
  void ShowLoopPackBundle(bool isLevelStart, int levelId);
};

}  // namespace zg
