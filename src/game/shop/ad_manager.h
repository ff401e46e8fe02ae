#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "engine/base/task.h"
#include "game/core/singleton.h"
#include "game/data/player/prop_local_data.h"

namespace zg {

/// The placement of an advertisement. Its name is the ad source of the analytics rows.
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

QString AdAddressName(AdAddress address);

enum class ShowInterReason;
class InterADLogic;
class ShopVideoADLogic;
class BannerADLogic;
class FlyIconADLogic;
class FreePropADLogic;
class TVVideoADLogic;

/// The one entry to advertising: the rules of the player's segment, the library's start once attribution is known,
/// rewarded videos, interstitials and the banner, and the revenue events of what was watched.
///
/// A rewarded video pays with `E_ADVideoGetReward`, and only then closes with `E_AD_Video_Closed`.
class ADManager : public Singleton<ADManager> {
 public:
  static constexpr double kAttributionWaitSeconds = 10;
  static constexpr double kIgnoredEcpm = 1000;

  ADManager();
  ~ADManager() override;

  void Init();
  void RefreshADConfigs();
  void Dispose() override;

  bool IsRewardedVideoReady();
  bool IsInterstitialReady();
  [[nodiscard]] bool CanShowShopVideo();
  [[nodiscard]] bool CanShowTVIcon() const;
  [[nodiscard]] bool CanShowInter();
  /// Whether the rules offer a free use of the prop for a video.
  [[nodiscard]] bool CanShowFreePropPanel(int propId) const;
  /// Answers as soon as the rules exist.
  [[nodiscard]] bool CanShowBanner() const;
  /// Credits and gives the next free gift of the TV video.
  std::optional<PropLocalData> GetVideoTVReward();
  [[nodiscard]] ShowInterReason InterShowReason() const;
  [[nodiscard]] bool VideoTVTimesFinish() const;
  [[nodiscard]] int VideoWatchedToday() const;
  [[nodiscard]] int VideoShopGoldCount() const;
  [[nodiscard]] int InterShowedToday() const;
  [[nodiscard]] double VideoECPM() const;
  [[nodiscard]] double InterECPM() const;
  [[nodiscard]] bool Initialized() const { return mInitialized; }
  [[nodiscard]] FlyIconADLogic* FlyIcon() const { return mFlyIconADLogic.get(); }

  /// Plays a video for `adAddress`; nothing when none is loaded.
  void ShowRewardVideo();
  /// Callers ask `CanShowInter` first.
  void ShowInterstitial(bool isPassLevel);
  void SetBannerActive(bool active, const QString& info = {});
  void HideBanner() { SetBannerActive(false); }
  /// Called before a purchase; the banner stays as it is.
  void RemoveBanner() {}

  /// The placement of the next rewarded video.
  AdAddress adAddress = AdAddress::AdIcon;
  double ShownAdECPM = 0;

 private:
  Task InitTask();
  Task WaittingAfData();
  void OnVideoAdRewarded(const QString& platform, const QString& id, const QString& videoId);
  void OnVideoAdClosed(const QString& adType, const QString& platform, const QString& videoId);
  void OnInterstitialAdClosed(const QString& adType, const QString& platform, const QString& id,
                              const QString& videoId);
  void OnInterstitialAdShown(const QString& adType, const QString& platform, const QString& id);
  void OnAdShowFailed(const QString& adType, const QString& platform, const QString& id, const QString& videoId);
  void OnVideoOrInterstitialComplete();
  void LogECPM(int target, const QString& eventName, const QString& key);
  void Unsubscribe();

  std::unique_ptr<ShopVideoADLogic> mShopVideoADLogic;
  std::unique_ptr<InterADLogic> mInterADLogic;
  std::unique_ptr<BannerADLogic> mBannerADLogic;
  std::unique_ptr<FlyIconADLogic> mFlyIconADLogic;
  std::unique_ptr<FreePropADLogic> mFreePropADLogic;
  std::unique_ptr<TVVideoADLogic> mTVVideoADLogic;
  bool mInitialized = false;
};

}  // namespace zg
