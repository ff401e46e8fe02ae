#pragma once

#include "game/data/config/ad_tables.h"
#include "game/shop/ads/ad_logic.h"

namespace zg {

/// The banner, from its unlock level on.
class BannerADLogic final : public ADLogic {
 public:
  void RefreshConfig(const ADConfig& row) override { bannerUnlockLevel = row.BannerBeginLevel; }
  [[nodiscard]] bool CanShowBanner() const;

  int bannerUnlockLevel = 10;
};

}  // namespace zg
