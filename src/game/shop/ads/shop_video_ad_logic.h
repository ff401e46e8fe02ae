/*
 * Declares an ADLogic rule whose public limits start from built-in values, while its count and
 * time stay private.
 */
#pragma once

#include <QDateTime>

#include "game/data/config/ad_tables.h"
#include "game/shop/ads/ad_logic.h"

namespace zg {

// This opaque declaration suffices for the parameter of OnReward and spares the include of the
// full enum.
enum class AdAddress;

/// The shop video that pays coins.
class ShopVideoADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  [[nodiscard]] bool CanShowShopVideo() const;
  [[nodiscard]] int WatchedTimesToday() const { return watchedToday_; }

  bool showShopVideo = true;
  int shopVideoUnlockLevel = 10;
  int shopVideoGoldCount = 25;
  float shopVideoIntervalTime = 300;
  int shopVideoMaxCount = 20;

 private:
  void OnReward(AdAddress address);

  int watchedToday_ = 0;
  QDateTime last_;
};

}  // namespace zg
