#pragma once

#include <QString>
#include <functional>
#include <map>

#include "engine/base/lifetime.h"

namespace zg {

/// The advertising library of the host application: mediation, loading and showing. It answers through messages,
/// each a method name and a JSON text ("onUserEarnedReward", "onAdClosed", "onAdDisplayed", "onAdFailedToDisplay"),
/// and through plain notes whose text is the network's name ("OnInterstitialAdOpened", "OnInterstitialAdClosed",
/// "OnRewardVideoAdOpened", "OnRewardVideoAdClosed", "OnRewardVideoAdUserEarnedReward", "OnRewardedAdFailedToShow").
/// Any call may throw a `std::exception`.
class AdSdk {
 public:
  using Receiver = std::function<void(const QString& method, const QString& json)>;

  virtual ~AdSdk() = default;

  /// Messages reach `receiver` on the main thread while `owner` lives.
  virtual void SetReceiver(Owner owner, Receiver receiver) = 0;

  virtual void InitAdLib(const std::map<QString, QString>& info, const QString& attribution) = 0;
  virtual void ShowRewardVideo() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  /// 1 when one is loaded.
  virtual int IsRewardVideoReady() = 0;
  virtual int IsInterstitialReady() = 0;
  /// US dollars per thousand impressions.
  virtual double GetCurrentRewardVideoEcpmDouble() = 0;
  virtual double GetCurrentInterstitialEcpmDouble() = 0;
};

}  // namespace zg
