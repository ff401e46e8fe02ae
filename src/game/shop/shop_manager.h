#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Where a purchase was started.
enum class BuyAddress { BuyCoin, BuyHint, BuySpyglass, BuyShuffle, BuyIceBreak, BuyBattlePass };

/// Where the player is. Leaving a level does not change it; opening the home page does.
enum class PlayScene { Home = 0, MainLevel = 1, DailyLevel = 2, EndlessLevel = 3 };

/// Why the coin shop was last opened.
enum class ShopEntry { ByPlayer = 0, OutOfCoins = 1 };

/// The shop's catalogue, and the granting of what is bought.
class ShopManager : public Singleton<ShopManager> {
 public:
  void Init();
  bool IsExistGiftData();

  // Markers that the pages and the level start set for the analytics.
  PlayScene CurrentScene = PlayScene::MainLevel;
  ShopEntry BuyFrom = ShopEntry::ByPlayer;
  BuyAddress buyAddress = BuyAddress::BuyCoin;
};

}  // namespace zg
