// What the hub counts, and the milestones that the counts set off.

#include "game/analytics/hub/user_event.h"
#include "game/analytics/statistics_utils.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/shop/shop_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

// The 64-bit type matters: it widens the hours multiplied by it in `SendInTime`, where 2147483647
// * 3600 would overflow an int.
constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kOneDay = 24 * kSecondsPerHour;

/// A level further than this ahead of the levels completed was reached by skipping, and is no milestone.
constexpr int kLevelMaxDiff = 5;

// Sets just what `Reach`, `Cross` and `SendInTime` read. The target may stay 0 for a milestone
// that goes through `Reach`, which does not look at it.
EventOutputAttribute In72h(const char* name, int target = 0) {
  EventOutputAttribute milestone;
  milestone.EventName = name;
  milestone.TargetValue = target;
  milestone.LimitTime = 72;
  return milestone;
}

// The milestones that are fixed here. They too get their channels from the table's row of their name.
const MilestoneTable::Index<int> kFinishedLevelIn72h = {
    {40012, {In72h("fb_mobile_level_achieved")}},
    {40021, {In72h("fb_mobile_search")}},
};
// The keys are numbers of rewarded videos watched, so these go out on the 4th, 6th and 10th.
const MilestoneTable::Index<int> kWatchRewardADIn72h = {
    {4, {In72h("fb_mobile_spent_credits")}},
    {6, {In72h("fb_mobile_add_payment_info")}},
    {10, {In72h("fb_mobile_add_to_wishlist")}},
};
// Here the key is the prop and the target is a running total: 505 coins paid, or 15 shuffles used.
const MilestoneTable::Index<int> kUsePropIn72h = {
    {ConfigData::GOLD_ID, {In72h("fb_mobile_content_view", 505)}},
    {ConfigData::SHUFFLE_ID, {In72h("fb_mobile_initiated_checkout", 15)}},
};

}  // namespace

qint64 StatisticsUtils::SecondsSinceInstall() const { return LocalTick() - installTick_; }

// The limit itself is already too late: 72 hours are 259200 seconds, so the event still goes out
// at 259199 but not at 259200.
void StatisticsUtils::SendInTime(const EventOutputAttribute& milestone) {
  // In 64 bits: the largest int stands for no limit.
  if (SecondsSinceInstall() < milestone.LimitTime * kSecondsPerHour) {
    LogCustomEventForNewUser(milestone.EventName);
  }
}

// For indexes whose key is the value reached. It keeps no memory of what was sent, so callers must
// come here just once for each value, as a count that grows by one does.
void StatisticsUtils::Reach(const MilestoneTable::Index<int>& index, int key) {
  const auto listed = index.find(key);
  if (listed == index.end()) return;
  for (const EventOutputAttribute& milestone : listed->second) SendInTime(milestone);
}

// For totals that can jump past a target. The range leaves out `before` and includes `after`:
// going from 480 to 530 sends a target of 505, and going on from 530 to 560 does not send it
// again. An unchanged total sends nothing.
void StatisticsUtils::Cross(const MilestoneTable::Index<int>& index, int key, int before, int after) {
  const auto listed = index.find(key);
  if (listed == index.end()) return;
  for (const EventOutputAttribute& milestone : listed->second) {
    if (before < milestone.TargetValue && milestone.TargetValue <= after) SendInTime(milestone);
  }
}

void StatisticsUtils::SendStartMilestones(int startupTimes) {
  if (startupTimes == 2 && SecondsSinceInstall() < kOneDay) LogCustomEventForNewUser("ads_first24h_session2");

  constexpr auto kCameBackKey = "Install24hFirstLogin";
  // The stored flag keeps this to one time, on the first start that finds the player more than a
  // day past the installation.
  if (userTag_ >= 2 && SecondsSinceInstall() > kOneDay && UPlayerPrefs::GetInt(kCameBackKey) == 0) {
    LogCustomEventForNewUser("ads_install24_login");
    UPlayerPrefs::SetInt(kCameBackKey, 1);
  }
}

void StatisticsUtils::OnEnterLevel() {
  const PlayerData& player = DataManager::Player();
  if (CommonMethod::IsPlayNewMainLevel()) {
    UserEvent entered = UserEvent::Read(UserEventType::EnterLevel);
    // The record holds the last new level entered. Entering the same level three times sets off
    // its milestones once and leaves `entryTimes` at 3.
    if (entered.Int("level") != player.CurrentLevel) {
      entered.Set("level", player.CurrentLevel).Set("entryTimes", 0);
      Reach(table_.enterLevelOutputEvents, player.CurrentLevel);
    }
    entered.Add("entryTimes").Save();
  }
  if (CommonMethod::IsPlayDailyLevel()) {
    UserEvent daily = UserEvent::Read(UserEventType::Daily);
    // Zero means that no daily level has been entered yet; later ones do not replace the first.
    if (daily.Int("EnterDailyLevel") == 0) daily.Set("EnterDailyLevel", player.PlayLevel).Save();
  }
}

void StatisticsUtils::OnFinshedLevel(int level, int /*wrongTimes*/, int /*consumePropCount*/) {
  // How far the level lies beyond the number completed. With a start id of 40000 and 10 levels
  // completed, level 40012 gives 2 and counts, while 40016 gives 6 and is neither recorded nor
  // sent.
  const int levelsAhead =
      level - ConfigData::NORAML_GAME_START_ID - UPlayerPrefs::GetInt(PlayerData::kCompleteNormalTotalKey);
  if (CommonMethod::IsPlayNewMainLevel() && levelsAhead <= kLevelMaxDiff) {
    UserEvent finished = UserEvent::Read(UserEventType::FinishLevel);
    // The stored level keeps a second finish of the same level from sending its milestones again.
    if (finished.Int("level") != level) {
      finished.Set("level", level).Save();
      Reach(kFinishedLevelIn72h, level);
      Reach(table_.finishLevelOutputEvents, level);
    }
  }
  if (CommonMethod::IsPlayDailyLevel()) UserEvent::Read(UserEventType::Daily).Add("completeTimes").Save();
}

void StatisticsUtils::OnBuyDaily(const QString& date) {
  UserEvent daily = UserEvent::Read(UserEventType::Daily);
  // Keeps the date of the first purchase; later ones leave the record as it is.
  if (daily.Text("BuyDailyDate").isEmpty()) daily.Set("BuyDailyDate", date).Save();
}

void StatisticsUtils::OnFoundBouns(const FindWordParam& found) {
  // The counter grows by one for each bonus word and is never reset here, so each number comes up
  // once and suits `Reach`.
  if (found.wordType == WordType::Bonus) Reach(table_.achivieveBounsOutputEvents, AddToStoredCount("BounsWords", 1));
}

void StatisticsUtils::OnUseProp(int propId, int coinsPaid) {
  UserEvent props = UserEvent::Read(UserEventType::UseProp);
  // Only these two props have a counter of their own. The others go just into the free and paid
  // totals below.
  if (propId == ConfigData::HINT_ID1 || propId == ConfigData::SHUFFLE_ID) {
    const char* counter = propId == ConfigData::HINT_ID1 ? "useHint1Times" : "useShuffleTimes";
    const int uses = props.Add(counter).Int(counter);
    Cross(kUsePropIn72h, propId, uses - 1, uses);
    Cross(table_.usePropOutputEvents, propId, uses - 1, uses);
  }

  // Must be read before the payment is added, since `Cross` needs the total from both sides of it.
  const int coinsBefore = props.Int("paidPropCoinTotal");
  if (coinsPaid < 1) {
    props.Add("useFreePropTimes");
  } else {
    props.Add("paidPropCoinTotal", coinsPaid).Add("usePaidPropTimes");
  }
  const int coinsAfter = props.Int("paidPropCoinTotal");
  // Table rows for the coin id count coins paid for props, not uses. A free use leaves both totals
  // equal and sends nothing.
  Cross(table_.usePropOutputEvents, ConfigData::GOLD_ID, coinsBefore, coinsAfter);
  // Each call raises one of the two counters by one, so their sum is 3 in a single call, whatever
  // the mix of free and paid.
  if (props.Int("usePaidPropTimes") + props.Int("useFreePropTimes") == 3 && SecondsSinceInstall() < kOneDay) {
    LogCustomEventForNewUser("ads_first24h_useItem3");
  }
  Cross(kUsePropIn72h, ConfigData::GOLD_ID, coinsBefore, coinsAfter);
  // All the counts above were changed in memory only; without this the next call would start from
  // the old ones.
  props.Save();
}

void StatisticsUtils::FinishedWatchRewardVideo() { OnWatchAd(AdType::Rewarded); }

void StatisticsUtils::FinishedWatchInterVideo() { OnWatchAd(AdType::Interstitial); }

void StatisticsUtils::OnWatchAd(AdType type) {
  UserEvent ads = UserEvent::Read(UserEventType::WatchAd);
  const char* counter = type == AdType::Rewarded ? "watchRewardAdTimes" : "watchInterAdTimes";
  const int watched = ads.Add(counter).Int(counter);
  // The fixed index is keyed by the number watched, but the table's is keyed by the kind of
  // advertisement with the number as target, hence `Reach` here and `Cross` below.
  if (type == AdType::Rewarded) Reach(kWatchRewardADIn72h, watched);
  Cross(table_.watchAdOutputEvents, static_cast<int>(type), watched - 1, watched);
  ads.Save();
}

void StatisticsUtils::OnPageOpened(const QString& pageName) {
  if (pageName == UiName::UI_HOME_PAGE_S) {
    // This type has no counters, so a fresh record is enough: saving it notes the time of the
    // latest visit.
    UserEvent(UserEventType::EnterHomePage).Save();
  } else if (pageName == UiName::UI_SHOP_S && ShopManager::Instance().BuyFrom == ShopEntry::ByPlayer) {
    UserEvent::Read(UserEventType::OpenShop).Add("times").Save();
  }
}

void StatisticsUtils::OnFocusChanged(bool focused) {
  UserEvent foreground = UserEvent::Read(UserEventType::EnterForeground);
  if (focused) {
    // The background branch tests this record, so a loss of focus before the first gain of it
    // writes nothing.
    foreground.Add("times").Save();
  } else if (foreground.WasStored()) {
    UserEvent(UserEventType::EnterBackground).Save();
  }
}

void StatisticsUtils::OnTimer(int seconds) { AddToStoredCount("EnterForegroundTotal", seconds); }

}  // namespace zg
