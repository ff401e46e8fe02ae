#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The battle pass.
class BattlePassManager : public Singleton<BattlePassManager> {
 public:
  void Init();
  /// The season's pass has loaded, so its entry can show.
  [[nodiscard]] bool IsInitSucess() const;
};

}  // namespace zg
