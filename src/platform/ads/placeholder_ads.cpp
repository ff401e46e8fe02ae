/*
 * Simulates the advertising library with nodes instantiated in the scene and answers with the same
 * kind of JSON messages. Show puts up one card for either kind of advertisement and starts
 * PlayCard, which counts down and sends the reward. CloseCard ends both kinds, from the button or
 * from the interstitial's own timer. card_ is the shared state: while it is set, neither kind is
 * ready and another show fails.
 */
#include "platform/ads/placeholder_ads.h"

#include <cmath>

#include "engine/base/json.h"
#include "engine/quick/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"

namespace zg {
namespace {

constexpr auto kPlatform = "placeholder";

QString Message(const char* adType, const QString& id = {}) {
  return DumpJson({{"adType", adType}, {"platform", kPlatform}, {"id", id.toStdString()}, {"videoId", "demo"}});
}

}  // namespace

void PlaceholderAds::SetReceiver(Owner owner, Receiver receiver) {
  receiverOwner_ = std::move(owner);
  receiver_ = std::move(receiver);
}

void PlaceholderAds::Send(const QString& method, const QString& json) const {
  // Messages are dropped without a receiver or once its owner's life has ended.
  if (receiver_ && receiverOwner_.IsAlive()) receiver_(method, json);
}

void PlaceholderAds::InitAdLib(const std::map<QString, QString>& info, const QString& attribution) {
  initInfo_ = info;
  initAttribution_ = attribution;
  initialized_ = true;
}

int PlaceholderAds::IsRewardVideoReady() { return initialized_ && videoReady_ && !card_ ? 1 : 0; }
int PlaceholderAds::IsInterstitialReady() { return initialized_ && interstitialReady_ && !card_ ? 1 : 0; }

void PlaceholderAds::ShowRewardVideo() { Show(/*rewarded=*/true); }
void PlaceholderAds::ShowInterstitial() { Show(/*rewarded=*/false); }

void PlaceholderAds::Show(bool rewarded) {
  const char* adType = rewarded ? "rewardVideo" : "interstitial";
  // With a card already up, the test's failure flag is not read and stays for a later show;
  // otherwise reading it clears it, so it fails one show.
  if (card_ || std::exchange(failNextShow_, false)) return Send("onAdFailedToDisplay", Message(adType));
  card_ = Scene::Instantiate(kCardTemplate, Scene::Root());
  if (!card_) return Send("onAdFailedToDisplay", Message(adType));
  card_.SetSortingOverride(kCardOrder);
  rewardEarned_ = false;
  Label(card_.Require("Card/Kind")).SetText(rewarded ? "Werbevideo" : "Werbepause");
  Button(card_.Require("Card/CloseButton")).OnClick(this, [this, rewarded] { CloseCard(rewarded); });
  Lifecycle::Focus(false);
  Send("onAdDisplayed", Message(adType));
  playing_ = StartTask(this, PlayCard(rewarded));
}

Task PlaceholderAds::PlayCard(bool rewarded) {
  const double length = rewarded ? kVideoSeconds : kInterstitialSeconds;
  const Label countdown(card_.Require("Card/Countdown"));
  // Five seconds give five passes, showing 5 down to 1. The shorter wait matters just for a length
  // with a fraction.
  for (double left = length; left > 0; left -= 1) {
    countdown.SetText(rewarded ? QString("Belohnung in %1 s").arg(std::ceil(left))
                               : QString("Noch %1 s").arg(std::ceil(left)));
    co_await Wait(std::min(1.0, left));
  }
  if (rewarded) {
    rewardEarned_ = true;
    countdown.SetText("Belohnung verdient – du kannst schließen.");
    Send("onUserEarnedReward", Message("rewardVideo", "placeholder-video"));
    // A video's card stays until the player closes it.
    co_return;
  }
  countdown.SetText("Gleich geht es weiter.");
  co_await Wait(kInterstitialStaysSeconds);
  CloseCard(/*rewarded=*/false);
}

void PlaceholderAds::CloseCard(bool rewarded) {
  // A second close finds no card and sends nothing.
  if (!card_) return;
  // Stopping the countdown here is what withholds the reward from a video closed early. The close
  // message is the same either way, so the receiver must go by onUserEarnedReward.
  playing_.Stop();
  // card_ is emptied before the message goes out, so a receiver can show the next advertisement
  // from onAdClosed.
  std::exchange(card_, {}).Destroy();
  Lifecycle::Focus(true);
  Send("onAdClosed",
       rewarded ? Message("rewardVideo", "placeholder-video") : Message("interstitial", "placeholder-inter"));
}

void PlaceholderAds::ShowBanner() {
  if (banner_ || !initialized_) return;
  banner_ = Scene::Instantiate(kBannerTemplate, Scene::Root());
  // If the template yields no node, banner_ stays empty and a later call tries again.
  if (banner_) banner_.SetSortingOverride(kBannerOrder);
}

void PlaceholderAds::HideBanner() {
  if (banner_) std::exchange(banner_, {}).Destroy();
}

}  // namespace zg
