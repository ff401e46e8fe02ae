#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The placement of an advertisement.
enum class AdAddress {
  AdIcon,
  BuyHint,
  BuySpyglass,
  BuyShuffle,
  BuyCoin,
  LevelPass,
  DailyDouble,
  Bee,
  BeeECPM,
  shuffleAD,
  hint1AD,
  hint2AD,
};

/// Shows interstitials, banners and rewarded videos under the advertising rules.
class ADManager : public Singleton<ADManager> {
 public:
  void Init();
  bool IsRewardedVideoReady();
  void ShowRewardVideo();
  void SetBannerActive(bool active);
  [[nodiscard]] bool CanShowBanner() const;
  [[nodiscard]] bool CanShowInter() const;
  void ShowInterstitial(bool passLevel);
  /// Whether the rules offer a free use of the prop for a video.
  [[nodiscard]] bool CanShowFreePropPanel(int propId) const;
  /// Whether the level page shows its free-gift video button.
  [[nodiscard]] bool CanShowTVIcon() const;
  [[nodiscard]] bool CanShowShopVideo() const;
  void RemoveBanner() {}

  /// The placement of the next advertisement.
  AdAddress adAddress = AdAddress::AdIcon;
  [[nodiscard]] int VideoWatchedToday() const;
  [[nodiscard]] int InterShowedToday() const;
};

}  // namespace zg
