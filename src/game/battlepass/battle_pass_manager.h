#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The battle pass.
class BattlePassManager : public Singleton<BattlePassManager> {
 public:
  void Init();
};

}  // namespace zg
