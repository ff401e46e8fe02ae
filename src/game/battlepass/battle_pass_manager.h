#pragma once

#include "game/core/singleton.h"

namespace zg {

/// What a daily right of the pass was spent on.
enum class BattlePassConsume { E_UnKnown = 0, E_Shop = 1, E_Ad = 2 };

/// The battle pass.
class BattlePassManager : public Singleton<BattlePassManager> {
 public:
  void Init();
  /// The season's pass has loaded, so its entry can show.
  [[nodiscard]] bool IsInitSucess() const;

  /// A bought pass adds the extra coins of a shop product today.
  [[nodiscard]] bool HasShopDailyRight() const;
  /// A bought pass pays its own coin amount for a shop video today.
  [[nodiscard]] bool HasAdDailyRight() const;
  void ConsumeAdDailyRight();
  [[nodiscard]] int GetAdHasCompleteNum() const;
  [[nodiscard]] int BattlePassVideoCoins() const;
  [[nodiscard]] int BattlePassAdTargetNum() const;
};

}  // namespace zg
