/*
 * Creates the six rule objects, subscribes to the library's events and starts the library after a
 * short wait for attribution data. From then on it answers whether an ad may be shown, combining a
 * rule's answer with the library's readiness. For a rewarded video a caller sets adAddress and
 * plays; the reward event then carries that address to the rule objects, which count and pay. The
 * eCPM of a finished ad goes into stored sums, and these release revenue events whenever they
 * reach a target.
 */
#include "game/shop/ad_manager.h"

#include <cmath>
#include <map>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "game/analytics/appsflyer_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/statistics_utils.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/shop/ads/ad_events.h"
#include "game/shop/ads/ad_util.h"
#include "game/shop/ads/banner_ad_logic.h"
#include "game/shop/ads/fly_icon_ad_logic.h"
#include "game/shop/ads/free_prop_ad_logic.h"
#include "game/shop/ads/inter_ad_logic.h"
#include "game/shop/ads/shop_video_ad_logic.h"
#include "game/shop/ads/tv_video_ad_logic.h"
#include "game/ui/reward/ui_game_reward.h"
#include "platform/attribution/attribution.h"
#include "platform/service.h"

namespace zg {
namespace {

constexpr auto kOldSumKey = "EcpmLoopSum";
constexpr auto kSumKey = "DoubleEcpmLoopSum";
constexpr int kPurchaseTarget = 100;
constexpr float kPurchaseValue = 0.1F;
// Bounds the sending loop of LogECPM: a sum holding 1000 targets or more skips the loop, yet is
// still cut down to its remainder.
constexpr int kMaxEventsAtOnce = 1000;

// The whole figure, as the analytics compare it with the exact one: not cut to a few digits.
QString EcpmText(double ecpm, const char* fallback) { return ecpm == 0 ? fallback : ToText(ecpm); }

void OfferDoublingVideo() {
  UiGameReward::SetDoublingVideo({.play =
                                      [] {
                                        ADManager& ads = ADManager::Instance();
                                        if (!ads.IsRewardedVideoReady()) return false;
                                        // Set before the show, because ShowRewardVideo broadcasts
                                        // the address at once and the reward repeats it.
                                        ads.adAddress = AdAddress::DailyDouble;
                                        ads.ShowRewardVideo();
                                        return true;
                                      },
                                  .isDoubling = [](AdAddress address) { return address == AdAddress::DailyDouble; }});
}

}  // namespace

QString AdAddressName(AdAddress address) {
  // Indexed by the enum's value, so the order must match AdAddress: DailyDouble is 6 and finds the
  // seventh name. A new placement needs its name at the same position, or the index runs wrong or
  // past the end.
  static const char* const names[] = {"AdIcon",      "BuyHint", "BuySpyglass", "BuyShuffle", "BuyCoin", "LevelPass",
                                      "DailyDouble", "Bee",     "BeeECPM",     "shuffleAD",  "hint1AD", "hint2AD"};
  return names[static_cast<int>(address)];
}

ADManager::ADManager() = default;
ADManager::~ADManager() { Unsubscribe(); }

void ADManager::Init() {
  EventDispatcher::AddEventListener(EventKey::E_ApplicationReload, this, &ADManager::HideBanner);
  OfferDoublingVideo();
  // Init returns without the result of the task. Until the task ends, mInitialized is false and
  // the questions below give their closed answers.
  StartTask(this, InitTask());
}

void ADManager::Dispose() {
  Unsubscribe();
  Singleton::Dispose();
}

// The events are static and their handlers hold a plain pointer to this object, so they must go
// before it dies. Subscriber and name together identify a handler, so each name must equal the one
// given to Add in InitTask. Removing an absent handler does nothing, which lets both Dispose and
// the destructor call this.
void ADManager::Unsubscribe() {
  AdEvents::OnVideoAdRewardedEvent.Remove(this, "OnVideoAdRewarded");
  AdEvents::OnAdClosedEvent.Remove(this, "OnVideoAdClosed");
  AdEvents::OnInterstitialAdClosedEvent.Remove(this, "OnInterstitialAdClosed");
  AdEvents::OnInterstitialAdShownEvent.Remove(this, "OnInterstitialAdShown");
  AdEvents::OnAdDisplayFailedEvent.Remove(this, "OnAdShowFailed");
}

Task ADManager::InitTask() {
  // Each rule object runs Init, which loads its stored counters, before RefreshADConfigs hands it
  // a row. Nothing suspends the task between the first object and the last, so no other code on
  // this thread finds only some of them.
  mShopVideoADLogic = std::make_unique<ShopVideoADLogic>();
  mShopVideoADLogic->Init();
  mInterADLogic = std::make_unique<InterADLogic>();
  mInterADLogic->Init();
  mBannerADLogic = std::make_unique<BannerADLogic>();
  mBannerADLogic->Init();
  mFlyIconADLogic = std::make_unique<FlyIconADLogic>();
  mFlyIconADLogic->Init();
  mFreePropADLogic = std::make_unique<FreePropADLogic>();
  mFreePropADLogic->Init();
  mTVVideoADLogic = std::make_unique<TVVideoADLogic>();
  mTVVideoADLogic->Init();

  // Added once all six objects exist, since the handler passes the row to each of them.
  EventDispatcher::AddEventListener(EventKey::E_PlayerTagChange, this, &ADManager::RefreshADConfigs);
  EventDispatcher::AddEventListener(EventKey::E_ADConfigChange, this, &ADManager::RefreshADConfigs);
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, &ADManager::HideBanner);

  ADUtil::Connect(this);
  AdEvents::OnVideoAdRewardedEvent.Add(this, "OnVideoAdRewarded", [this](auto platform, auto id, auto video) {
    OnVideoAdRewarded(platform, id, video);
  });
  AdEvents::OnAdClosedEvent.Add(this, "OnVideoAdClosed", [this](auto type, auto platform, auto video) {
    OnVideoAdClosed(type, platform, video);
  });
  AdEvents::OnInterstitialAdClosedEvent.Add(
      this, "OnInterstitialAdClosed",
      [this](auto type, auto platform, auto id, auto video) { OnInterstitialAdClosed(type, platform, id, video); });
  AdEvents::OnInterstitialAdShownEvent.Add(this, "OnInterstitialAdShown", [this](auto type, auto platform, auto id) {
    OnInterstitialAdShown(type, platform, id);
  });
  AdEvents::OnAdDisplayFailedEvent.Add(this, "OnAdShowFailed", [this](auto type, auto, auto platform, auto param) {
    OnAdShowFailed(type, platform, param.id, param.videoId);
  });
  // Comes before the wait because the banner's rule answers without mInitialized and should
  // already know the player's row during those seconds.
  RefreshADConfigs();

  co_await WaittingAfData();

  const std::map<QString, QString> info = {
      {"facebook_id", FbManager::Instance().FbId()},
      {"firebase_id", FirebaseSyncManager::Instance().FirebaseUserId()},
      {"stage", QString::number(DataManager::Player().CurrentLevel)},
      {"af_id", Service<Attribution>::Get().DeviceId()},
  };
  // The attribution reply is taken from the preferences, not from the wait. After a timeout it can
  // still be empty, and the library starts all the same.
  ADUtil::InitAdlib(info, UPlayerPrefs::GetString(AppsflyerManager::kFirstReplyKey));
  // Set last, as the readiness checks ask the library only when this is true.
  mInitialized = true;
}

// The attribution data reach the library with its start, so it waits for them a little, once. A reply that comes
// later only ends its own wait.
Task ADManager::WaittingAfData() {
  // A reply that is already stored makes the start immediate.
  if (!UPlayerPrefs::GetString(AppsflyerManager::kFirstReplyKey).isEmpty()) co_return;
  struct Wait : Mortal {
    bool waiting = true;
    QString reply;
  };
  // Shared by this task and the listener. The task may time out and finish first, and a late reply
  // then still writes to a living object.
  auto wait = std::make_shared<Wait>();
  EventDispatcher::AddEventListener(EventKey::E_AfCallBack, Owner(wait.get()), [wait](const QString& reply) {
    wait->reply = reply;
    wait->waiting = false;
    wait->EndLife();
  });
  double waited = 0;
  // Adds up frame times and tests them once a frame, so the wait can exceed ten seconds by part of
  // a frame.
  while (wait->waiting && waited < kAttributionWaitSeconds) {
    co_await NextFrame();
    waited += Time::Delta();
  }
}

void ADManager::RefreshADConfigs() {
  const int tag = static_cast<int>(UserTypeManager::Instance().GetUserTag());
  // The number of the user tag is the id of the row. Without such a row every rule keeps the
  // values it has, which at first are its defaults.
  const std::optional<ADConfig> row = DataManager::Instance().ADSQLite3Operate().SelectTbyId<ADConfig>(tag);
  // The first object stands for all six, and is null only until InitTask has begun.
  if (!row || !mShopVideoADLogic) return;
  mShopVideoADLogic->RefreshConfig(*row);
  mInterADLogic->RefreshConfig(*row);
  mBannerADLogic->RefreshConfig(*row);
  mFlyIconADLogic->RefreshConfig(*row);
  mFreePropADLogic->RefreshConfig(*row);
  mTVVideoADLogic->RefreshConfig(*row);
  // Takes away a banner that the new row no longer allows. One that has just become allowed is not
  // shown here; that needs a call of SetBannerActive.
  if (!CanShowBanner()) HideBanner();
  EventDispatcher::TriggerEvent(EventKey::E_ADVideoStateChange);
}

bool ADManager::IsRewardedVideoReady() { return mInitialized && ADUtil::IsRewardVideoReady(); }
bool ADManager::IsInterstitialReady() { return mInitialized && ADUtil::IsInterstitialReady(); }

bool ADManager::CanShowShopVideo() {
  return mInitialized && mShopVideoADLogic->CanShowShopVideo() && IsRewardedVideoReady();
}
bool ADManager::CanShowTVIcon() const { return mInitialized && mTVVideoADLogic->CanShowTVIcon(); }
bool ADManager::CanShowInter() {
  // The order matters. The rule's CanShowInter is more than a test: it records the reason and,
  // once, the unlock, so it is not asked at all for a player who has removed the ads.
  return mInitialized && !CommonMethod::HaveRemoveAdsProp() && mInterADLogic->CanShowInter() && IsInterstitialReady();
}
bool ADManager::CanShowFreePropPanel(int propId) const {
  return mInitialized && mFreePropADLogic->CanShowFreePropPanel(propId);
}
bool ADManager::CanShowBanner() const {
  return mBannerADLogic && !CommonMethod::HaveRemoveAdsProp() && mBannerADLogic->CanShowBanner();
}

std::optional<PropLocalData> ADManager::GetVideoTVReward() {
  return mInitialized ? mTVVideoADLogic->GetReward() : std::nullopt;
}
ShowInterReason ADManager::InterShowReason() const {
  // Level is only a neutral answer while no rule can be asked.
  return mInitialized ? mInterADLogic->Reason() : ShowInterReason::Level;
}
// The closed answer is true here, since the question is whether no gift video is left.
bool ADManager::VideoTVTimesFinish() const { return !mInitialized || mTVVideoADLogic->TimesFinish(); }
int ADManager::VideoWatchedToday() const { return mInitialized ? mShopVideoADLogic->WatchedTimesToday() : 0; }
int ADManager::VideoShopGoldCount() const { return mInitialized ? mShopVideoADLogic->shopVideoGoldCount : 0; }
int ADManager::InterShowedToday() const { return mInitialized ? mInterADLogic->ShowTimesToday() : 0; }
double ADManager::VideoECPM() const { return mInitialized ? ADUtil::FetchVideoAdEcpmDouble() : 0; }
double ADManager::InterECPM() const { return mInitialized ? ADUtil::FetchInterAdEcpmDouble() : 0; }

// The address is read again from the same field when the reward and the close arrive, so it must
// not change while the video plays.
void ADManager::ShowRewardVideo() {
  if (!IsRewardedVideoReady()) return;
  EventDispatcher::TriggerEvent(EventKey::E_ADVideoStartPlay, adAddress);
  ADUtil::ShowRewardVideo();
}

void ADManager::ShowInterstitial(bool isPassLevel) {
  ADUtil::ShowInterstitial();
  // InterADLogic counts a show and restarts its intervals on this event, whether or not the
  // library really played something. This is why callers ask CanShowInter first.
  EventDispatcher::TriggerEvent(EventKey::E_ADInterStartShow, isPassLevel);
}

void ADManager::SetBannerActive(bool active, const QString& /*info*/) {
  // A refused activation hides the banner instead of leaving it as it was.
  if (active && CanShowBanner()) {
    ADUtil::ShowBanner();
  } else {
    ADUtil::HideBanner();
  }
}

void ADManager::OnVideoAdRewarded(const QString& platform, const QString& id, const QString& videoId) {
  // Kept in the member because the analytics row and LogECPM use the same figure further on.
  ShownAdECPM = VideoECPM();
  EventDispatcher::TriggerEvent(EventKey::E_ADVideoGetReward, adAddress);
  // Follows the reward event, in which the rule objects count the video, so its listeners see the
  // new counts.
  EventDispatcher::TriggerEvent(EventKey::E_ADVideoStateChange);
  StatisticsUtils::Instance().FinishedWatchRewardVideo();
  BQAnalyReport::PutAd_video_complete(AdAddressName(adAddress), platform, id, ShownAdECPM, EcpmText(ShownAdECPM, "3.3"),
                                      videoId, 0);
  Log::Error("OnVideoAdRewarded ShownAdECPM = " + ToText(ShownAdECPM));
  OnVideoOrInterstitialComplete();
}

void ADManager::OnVideoAdClosed(const QString& /*adType*/, const QString& /*platform*/, const QString& /*videoId*/) {
  EventDispatcher::TriggerEvent(EventKey::E_AD_Video_Closed, adAddress);
}

void ADManager::OnInterstitialAdClosed(const QString& /*adType*/, const QString& platform, const QString& id,
                                       const QString& videoId) {
  // The revenue of an interstitial is taken at its close, the one event after which it is summed.
  ShownAdECPM = InterECPM();
  BQAnalyReport::PutAd_interstitial_complete("level_pass",
                                             InterShowReason() == ShowInterReason::Time ? "Time" : "Level", platform,
                                             id, ShownAdECPM, EcpmText(ShownAdECPM, "3.5"), videoId);
  Log::Error("OnInterstitialAdShown ShownAdECPM = " + ToText(ShownAdECPM));
  OnVideoOrInterstitialComplete();
  StatisticsUtils::Instance().FinishedWatchInterVideo();
}

// Nothing to do at this moment: the show was counted when ShowInterstitial was called, and the
// revenue follows at the close.
void ADManager::OnInterstitialAdShown(const QString& /*adType*/, const QString& /*platform*/, const QString& /*id*/) {}

void ADManager::OnAdShowFailed(const QString& adType, const QString& platform, const QString& id,
                               const QString& videoId) {
  // Only a rewarded video gets a failure row, as adAddress says nothing about an interstitial.
  if (adType == "rewardVideo") BQAnalyReport::PutAd_video_fail(AdAddressName(adAddress), platform, id, videoId);
}

void ADManager::OnVideoOrInterstitialComplete() {
  // Moves a sum stored as an integer to the key for doubles. Deleting the old key afterwards keeps
  // a later call from overwriting the newer sum.
  if (UPlayerPrefs::HasKey(kOldSumKey)) {
    UPlayerPrefs::SetDouble(kSumKey, UPlayerPrefs::GetInt(kOldSumKey));
    UPlayerPrefs::DeleteKey(kOldSumKey);
    UPlayerPrefs::Save();
  }
  // An eCPM of 1000 or more enters no sum at all; 999 still counts in full.
  if (ShownAdECPM >= kIgnoredEcpm) return;
  const auto& targets = StatisticsUtils::Instance().EcpmOutputEvents();
  Log::Error("TEST start cycle");
  Log::Error(QString("TEST cycle times : %1").arg(targets.size()));
  for (const auto& [key, events] : targets) {
    Log::Error(QString("TEST Log times : %1").arg(events.size()));
    for (const EventOutputAttribute& event : events) LogECPM(event.TargetValue, event.EventName, key);
  }
  Log::Error("TEST end cycle");
}

// Adds the eCPM to the target's sum; each whole target reached is one revenue event, and the remainder stays.

void ADManager::LogECPM(int target, const QString& eventName, const QString& key) {
  QString stored = UPlayerPrefs::GetString(key, "0");
  stored.replace(',', '.');
  UPlayerPrefs::SetString(key, stored);
  double sum = stored.toDouble() + ShownAdECPM;
  Log::Error(QString("OnVideoOrInterstitialComplete ShownAdECPM = %1 key = %2 ecpmSum = %3")
                 .arg(ShownAdECPM)
                 .arg(key)
                 .arg(sum));
  // A target of zero or less cannot divide the sum, so the amount is only collected.
  if (target <= 0) {
    // Seventeen significant digits bring back exactly the same double. The default of six would
    // lose a little at each ad.
    UPlayerPrefs::SetString(key, QString::number(sum, 'g', 17));
    return;
  }
  // A stored 180 and an eCPM of 70 make 250, which for a target of 100 gives two events.
  const int times = static_cast<int>(std::floor(sum / target));
  if (times <= 0) {
    UPlayerPrefs::SetString(key, QString::number(sum, 'g', 17));
    return;
  }
  StatisticsUtils& hub = StatisticsUtils::Instance();
  // An eCPM is the revenue of a thousand views, so a target of 100 is worth 0.1 dollars per event.
  const double value = target / 1000.0;
  if (times < kMaxEventsAtOnce) {
    const auto& events = hub.EcpmOutputEvents();
    LogPlatform channels;
    if (const auto found = events.find(key); found != events.end()) {
      for (const EventOutputAttribute& event : found->second) {
        // The channels belong to the event's name under this key. If a name occurs twice, the
        // later entry decides.
        if (event.EventName == eventName) channels = event.logPlatform;
      }
    }
    for (int i = 0; i < times; ++i) {
      Log::Error(QString("LogECPM key = %1 value = %2").arg(key).arg(value));
      const QString json = DumpJson({{"value", value}, {"currency", "USD"}});
      if (channels.firebase) hub.LogEventToFirebase(eventName, json);
      // AppsFlyer receives the name alone; the value goes to the other two channels.
      if (channels.appsflyer) hub.LogCustomEventToAppsFlyer(eventName);
      if (channels.facebook) hub.LogCustomEventToFB(eventName, static_cast<float>(value));
    }
  }
  // Tied to the target of 100, whose worth of 100 / 1000 is the value sent. It stands outside the
  // loop, so one call logs at most one purchase.
  if (target == kPurchaseTarget) hub.LogPurchaseToFB(kPurchaseValue, "USD");
  // Keeps what did not fill a target, 50 of the 250 above, for the next ad. It also runs when the
  // loop was skipped, so a huge sum does not come back.
  UPlayerPrefs::SetString(key, QString::number(std::fmod(sum, target), 'g', 17));
}

}  // namespace zg
