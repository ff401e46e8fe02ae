#pragma once

#include <optional>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "platform/ads/ad_sdk.h"

namespace zg {

/// Plays the advertising library on the desktop. No real advertisement shows: a video or an interstitial is a card
/// marked as a placeholder, with a short countdown and a close button, and the banner is a strip at the bottom.
///
/// A video pays when its countdown ends; closing it before skips it. While a card shows, the game has lost the focus,
/// as it would to a real advertisement. An interstitial closes by itself after its countdown.
class PlaceholderAds final : public AdSdk, public Mortal {
 public:
  static constexpr auto kCardTemplate = "UI/Ads/AdCard";
  static constexpr auto kBannerTemplate = "UI/Ads/AdBanner";
  static constexpr int kCardOrder = 950;
  static constexpr int kBannerOrder = 800;
  static constexpr double kVideoSeconds = 5;
  static constexpr double kInterstitialSeconds = 3;
  static constexpr double kInterstitialStaysSeconds = 2;

  /// For tests.
  void SetVideoReady(bool ready) { videoReady_ = ready; }
  void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
  void SetEcpm(double video, double interstitial) {
    videoEcpm_ = video;
    interstitialEcpm_ = interstitial;
  }
  /// The next show fails to display.
  void SetFailNextShow(bool fail) { failNextShow_ = fail; }
  [[nodiscard]] bool Initialized() const { return initialized_; }
  [[nodiscard]] const std::map<QString, QString>& InitInfo() const { return initInfo_; }
  [[nodiscard]] const QString& InitAttribution() const { return initAttribution_; }
  [[nodiscard]] Node Card() const { return card_; }
  [[nodiscard]] bool BannerShown() const { return static_cast<bool>(banner_); }

  void SetReceiver(Owner owner, Receiver receiver) override;
  void InitAdLib(const std::map<QString, QString>& info, const QString& attribution) override;
  void ShowRewardVideo() override;
  void ShowInterstitial() override;
  void ShowBanner() override;
  void HideBanner() override;
  int IsRewardVideoReady() override;
  int IsInterstitialReady() override;
  double GetCurrentRewardVideoEcpmDouble() override { return initialized_ ? videoEcpm_ : 0; }
  double GetCurrentInterstitialEcpmDouble() override { return initialized_ ? interstitialEcpm_ : 0; }

 private:
  void Send(const QString& method, const QString& json) const;
  void Show(bool rewarded);
  Task PlayCard(bool rewarded);
  void CloseCard(bool rewarded);

  Owner receiverOwner_;
  Receiver receiver_;
  std::map<QString, QString> initInfo_;
  QString initAttribution_;
  Node card_;
  Node banner_;
  TaskHandle playing_;
  bool initialized_ = false;
  bool videoReady_ = true;
  bool interstitialReady_ = true;
  bool failNextShow_ = false;
  bool rewardEarned_ = false;
  double videoEcpm_ = 12.5;
  double interstitialEcpm_ = 8.0;
};

}  // namespace zg
