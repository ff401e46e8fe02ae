/*
 * Decides when each kind of ad may be offered. A rule loads its counters in Init, takes its limits
 * from the row in RefreshConfig, counts by listening to events, and compares the two when asked.
 * The daily limits rest on one idea: a stored count holds only while the time stored with it is of
 * today. Some rules also act: the shop video pays coins, the free gift adds a prop, and the fly
 * icon puts itself on the page.
 */
#include <utility>

#include "engine/base/clock.h"
#include "engine/widgets/widgets.h"
#include "game/analytics/bq_analy_report.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/shop/ad_manager.h"
#include "game/shop/ads/ad_time.h"
#include "game/shop/ads/banner_ad_logic.h"
#include "game/shop/ads/fly_icon_ad_logic.h"
#include "game/shop/ads/free_prop_ad_logic.h"
#include "game/shop/ads/inter_ad_logic.h"
#include "game/shop/ads/shop_video_ad_logic.h"
#include "game/shop/ads/tv_video_ad_logic.h"
#include "game/shop/pages/ui_ad_fly_icon_panel.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

// Used for writing and reading alike; a time stored in another format would be read as 1970.
constexpr auto kTimeFormat = "yyyy/M/dd HH:mm:ss";
constexpr double kFlyIconSeconds = 12;

int LevelNumber() { return CommonMethod::GetLatestLevelNumber(); }
DataManager& Data() { return DataManager::Instance(); }

// A count of today: the stored one, unless it was kept on an earlier day.
int CountOfToday(const QString& key, const QDateTime& last) { return ad_time::IsNewDay(last) ? 0 : Data().GetInt(key); }

// Counts a paid video: restarts on a new day, then stores the time and the count.
void Record(int& count, QDateTime& last, const QString& countKey, const QString& timeKey) {
  // Must come before the new time is stored, or the day would never seem to change. A count of 5
  // from yesterday becomes 0 here and is stored as 1.
  if (ad_time::IsNewDay(last)) count = 0;
  last = ad_time::Now();
  ad_time::Write(timeKey, last);
  Data().SetInt(countKey, ++count);
}

}  // namespace

namespace ad_time {

QDateTime Now() { return DeviceClock::Now(); }

QDateTime Read(const QString& key) {
  const QDateTime time = QDateTime::fromString(Data().GetString(key), kTimeFormat);
  // A missing or unreadable time becomes a day long past, so the old count lapses and any usual
  // waiting time is over.
  return time.isValid() ? time : QDateTime(QDate(1970, 1, 1), QTime(0, 0));
}

void Write(const QString& key, const QDateTime& time) { Data().SetString(key, time.toString(kTimeFormat)); }

// A different date, not only a different day of the month: a time a month ago is not today.
bool IsNewDay(const QDateTime& recorded) { return recorded.date() != Now().date(); }

}  // namespace ad_time

// The interstitial

void InterADLogic::Init() {
  EventDispatcher::AddEventListener(EventKey::E_ADInterStartShow, this, &InterADLogic::OnShow);
  EventDispatcher::AddEventListener(EventKey::FinishLevel, this, &InterADLogic::OnFinishLevel);
  mCompleteLevelsSinceLastShow = Data().GetInt("ADInterCompleteLevelsSinceLastShow");
  // This key holds the time of the last show, despite its name; the count lies under
  // ADInterShowTimesToday.
  mLastShowTime = ad_time::Read("ADInterWatchedTimesToday");
  // A player who is already past the level at loading counts as unlocked, and so does not get the
  // unconditional first show of CanShowInter.
  mIsUnlocked = interUnlockLevel < LevelNumber();
  showTimesToday_ = CountOfToday("ADInterShowTimesToday", mLastShowTime);
}

void InterADLogic::RefreshConfig(const ADConfig& row) {
  // The unlock was judged at loading, with the default; a row only moves the level that a locked player must pass.
  interUnlockLevel = row.InterstitialBeginLevel;
  interIntervalTime = static_cast<float>(row.InterstitialWaitTime);
  interIntervalLevel = row.InterstitialCompleteLevel;
  interMaxCount = row.InterstitialMaxCount;
}

void InterADLogic::OnFinishLevel(const FinishLevelParam& /*param*/) {
  // Stored at every level, so the progress towards the next ad survives a restart.
  Data().SetInt("ADInterCompleteLevelsSinceLastShow", ++mCompleteLevelsSinceLastShow);
}

void InterADLogic::OnShow(bool /*isPassLevel*/) {
  // Judged by the previous show, so it must run before mLastShowTime is replaced. The first show
  // of a day gives 1.
  showTimesToday_ = ad_time::IsNewDay(mLastShowTime) ? 1 : showTimesToday_ + 1;
  Data().SetInt("ADInterShowTimesToday", showTimesToday_);
  mLastShowTime = ad_time::Now();
  ad_time::Write("ADInterWatchedTimesToday", mLastShowTime);
  mCompleteLevelsSinceLastShow = 0;
  Data().SetInt("ADInterCompleteLevelsSinceLastShow", 0);
}

// Asking can change the state: the first call above the unlock level opens the rule for good and
// allows one ad without looking at intervals or the daily maximum. With an unlock level of 10 this
// happens at level 11.
bool InterADLogic::CanShowInter() {
  if (!mIsUnlocked) {
    if (LevelNumber() <= interUnlockLevel) return false;
    mIsUnlocked = true;
    showInterReason_ = ShowInterReason::Level;
    return true;
  }
  // Yesterday's count stays in memory until the next show, so the day is tested too. With a
  // maximum of 5, five shows close the rule today but not tomorrow.
  if (showTimesToday_ >= interMaxCount && !ad_time::IsNewDay(mLastShowTime)) return false;
  // Either the waiting time or the finished levels are enough. Time is tested first, so it is the
  // reason when both hold.
  if (mLastShowTime.secsTo(ad_time::Now()) >= interIntervalTime) {
    showInterReason_ = ShowInterReason::Time;
    return true;
  }
  if (mCompleteLevelsSinceLastShow >= interIntervalLevel) {
    showInterReason_ = ShowInterReason::Level;
    return true;
  }
  return false;
}

// The shop video

void ShopVideoADLogic::Init() {
  EventDispatcher::AddEventListener(EventKey::E_ADVideoGetReward, this, &ShopVideoADLogic::OnReward);
  last_ = ad_time::Read("LastShowShopVideoTime");
  watchedToday_ = CountOfToday("ADVideoWatchedTimesToday", last_);
}

void ShopVideoADLogic::RefreshConfig(const ADConfig& row) {
  showShopVideo = row.ShopVideoIsShown;
  shopVideoUnlockLevel = row.ShopVideoBeginLevel;
  shopVideoGoldCount = row.ShopVideoRewardCoin;
  shopVideoIntervalTime = static_cast<float>(row.ShopVideoWaitTime);
  shopVideoMaxCount = row.VideoMaxCount;
}

void ShopVideoADLogic::OnReward(AdAddress address) {
  // The reward event reaches every rule, and each picks out its own placements. These four are the
  // ones paid in coins.
  if (address != AdAddress::BuyHint && address != AdAddress::BuySpyglass && address != AdAddress::BuyShuffle &&
      address != AdAddress::BuyCoin) {
    return;
  }
  Record(watchedToday_, last_, "ADVideoWatchedTimesToday", "LastShowShopVideoTime");
  int coins = shopVideoGoldCount;
  BattlePassManager& pass = BattlePassManager::Instance();
  if (pass.HasAdDailyRight()) {
    // The pass sets its own amount, read before the right is used up.
    coins = pass.BattlePassVideoCoins();
    pass.ConsumeAdDailyRight();
  }
  CommonMethod::ShowReward(ConfigData::GOLD_ID, coins, PropFrom::WatchAds);
}

bool ShopVideoADLogic::CanShowShopVideo() const {
  // Reaching the level is enough here, while the interstitial wants it passed.
  if (!showShopVideo || LevelNumber() < shopVideoUnlockLevel) return false;
  // A daily right of the battle pass lifts the maximum of the day, but neither the level nor the
  // waiting time below.
  if (!BattlePassManager::Instance().HasAdDailyRight() && watchedToday_ >= shopVideoMaxCount &&
      !ad_time::IsNewDay(last_)) {
    return false;
  }
  return last_.secsTo(ad_time::Now()) >= shopVideoIntervalTime;
}

// The free-gift video

void TVVideoADLogic::Init() {
  EventDispatcher::AddEventListener(EventKey::E_ADVideoGetReward, this, &TVVideoADLogic::OnReward);
  last_ = ad_time::Read("ADVideoTVLastWatchedTime");
  count_ = CountOfToday("ADVideoTVWatchedTimes", last_);
}

void TVVideoADLogic::RefreshConfig(const ADConfig& row) {
  unlockLevel = row.TVVideoUnlockLevel;
  TVVideoMaxCount = row.TVVideoMaxCount;
}

void TVVideoADLogic::OnReward(AdAddress address) {
  if (address == AdAddress::AdIcon) Record(count_, last_, "ADVideoTVWatchedTimes", "ADVideoTVLastWatchedTime");
}

bool TVVideoADLogic::CanShowTVIcon() const {
  if (LevelNumber() < unlockLevel) return false;
  // The day is tested beside the count because the count in memory restarts only with the next
  // video.
  return !(count_ >= TVVideoMaxCount && !ad_time::IsNewDay(last_));
}

std::optional<PropLocalData> TVVideoADLogic::GetReward() {
  SQLite3Operate& ads = Data().ADSQLite3Operate();
  // Gifts go round by id. After the last of seven rows the index 8 finds nothing and the round
  // starts again at 1. The ids must therefore run without a gap, as a gap would end the round
  // early.
  int index = Data().GetInt("ADVideoTVLastRewardIndex") + 1;
  std::optional<ADTVFreeGiftConfig> row = ads.SelectTbyId<ADTVFreeGiftConfig>(index);
  if (!row) {
    index = 1;
    row = ads.SelectTbyId<ADTVFreeGiftConfig>(index);
  }
  if (!row) {
    Log::Error("Get ADTVFreeGiftConfig return null! ID:1");
    return std::nullopt;
  }
  // Stored only when a row was found, so a failure leaves the turn where it was.
  Data().SetInt("ADVideoTVLastRewardIndex", index);
  // The player owns the prop from here on; the returned value describes the gift and must not be
  // added again.
  DataManager::Player().AddProp(row->propID, row->propCount, PropFrom::WatchAds);
  return PropLocalData(row->propID, row->propCount);
}

// The fly icon

void FlyIconADLogic::Init() {
  EventDispatcher::AddEventListener(EventKey::E_ADVideoGetReward, this, &FlyIconADLogic::OnReward);
  EventDispatcher::AddEventListener(EventKey::E_UseProp, this, [this](int prop, int coins) {
    // The -1 stands for no eCPM: against a threshold of 0 or more it closes the first way in
    // TryShowFlyIcon, and only the player's need can bring the icon.
    if (coins > 0 || prop == propID) TryShowFlyIcon(-1);
  });
  EventDispatcher::AddEventListener(EventKey::E_SwipeWrongWord, this, [this](int wrongInARow) {
    if (wrongInARow >= conditionSwipeWrongCount) TryShowFlyIcon(-1);
  });
  EventDispatcher::AddEventListener(EventKey::E_LevelStartAnimFinish, this,
                                    [this] { TryShowFlyIcon(ADManager::Instance().VideoECPM()); });
  EventDispatcher::AddEventListener(EventKey::FinishLevel, this, [this](const FinishLevelParam&) {
    if (mFlyIcon) mFlyIcon.SetActive(false);
  });
  mLastAppearTime = ad_time::Read("ADFlyIconLastAppearTime");
  if (!ad_time::IsNewDay(mLastAppearTime)) {
    mAppearedTimesToday = Data().GetInt("ADFlyIconAppearedTimes");
    mPlayedTimesToday = Data().GetInt("ADFlyIconPlayTimes");
  }
}

void FlyIconADLogic::RefreshConfig(const ADConfig& row) {
  propID = row.FlyIconConditionPropID;
  conditionPropCount = row.FlyIconConditionPropCount;
  conditionGoldCount = row.FlyIconConditionGoldCount;
  conditionSwipeWrongCount = row.FlyIconConditionSwipeWrongCount;
  appearMaxTimes = row.FlyIconAppearTimes;
  playMaxTimes = row.FlyIconPlayCount;
  ECPM = row.FlyIconECPM;
}

void FlyIconADLogic::OnReward(AdAddress address) {
  if (address != AdAddress::Bee && address != AdAddress::BeeECPM) return;
  Data().SetInt("ADFlyIconPlayTimes", ++mPlayedTimesToday);
  mLastAppearTime = ad_time::Now();
  ad_time::Write("ADFlyIconLastAppearTime", mLastAppearTime);
}

void FlyIconADLogic::TryShowFlyIcon(double ecpm) {
  if (!CommonMethod::IsPropUnlocked(propID)) return;
  if (mAppearedTimesToday > appearMaxTimes || mPlayedTimesToday > playMaxTimes) return;
  const int level = DataManager::Player().PlayLevel;
  // Allows one icon per level. The mark is set in ShowFlyIcon, after its page check, so an attempt
  // on the wrong page does not use up the level.
  if (level != mCurrentPlayLevel) {
    mCurrentPlayLevel = level;
    mCurrentLevelAppeared = false;
  } else if (mCurrentLevelAppeared) {
    return;
  }
  ADManager& ads = ADManager::Instance();
  // A well-paid video brings the icon whatever the player owns and however the swipes went.
  if (ecpm >= ECPM && ads.IsRewardedVideoReady()) {
    mShowByECPM = true;
    return ShowFlyIcon();
  }
  // The board's own run of wrong swipes: a found answer ends it, so a prop used afterwards does not bring the icon.
  const PlayerData& player = DataManager::Player();
  const GameController* board = GameSceneController::Instance().GameController();
  // Otherwise all signs of need must hold together. With limits of 0 props, 100 gold and 3 wrong
  // swipes, a player with no prop, 80 gold and 3 misses in a row sees it, and one with 101 gold
  // does not. Without a board there is no run of misses to judge.
  if (player.GetPropCount(propID) > conditionPropCount || player.GetBalance() > conditionGoldCount || !board ||
      board->ContinueWrongTimes() < conditionSwipeWrongCount || !ads.IsRewardedVideoReady()) {
    return;
  }
  mShowByECPM = false;
  ShowFlyIcon();
}

void FlyIconADLogic::ShowFlyIcon() {
  const PageBase* page = PageManager::Instance().GetCurrentFullPage();
  // The icon is placed on this page's node, so under any other page nothing is counted or shown.
  if (!page || page->Name() != UiName::UI_GAME_MENU_S) return;
  mCurrentLevelAppeared = true;
  Data().SetInt("ADFlyIconAppearedTimes", ++mAppearedTimesToday);
  // Made at the first need and then reused. The button is connected only at creation, so a second
  // show does not add a second handler.
  if (!mFlyIcon) {
    mFlyIcon = ResourcesManager::Instantiate("UI/Dialog/ADFlyIcon", page->node());
    if (mFlyIcon) Button(mFlyIcon.Require("WatchButton_Pos/WatchButton_A")).OnClick(this, [this] { OnClickFlyIcon(); });
  }
  BQAnalyReport::PutPageshow(1, "Bee");
  mFlyIcon.SetActive(true);
  // The delayed call holds its own handle of the icon and is owned by the scene, not by this rule.
  CommonMethod::DoAfterTime(kFlyIconSeconds, [icon = mFlyIcon] { icon.SetActive(false); }, Owner::Scene());
}

void FlyIconADLogic::OnClickFlyIcon() {
  mFlyIcon.SetActive(false);
  // Passes on which of the two ways brought the icon, as recorded just before it was shown.
  PageManager::Instance().OpenUI(UiName::UI_AD_FLY_ICON_PANEL_S, AdFlyIconParam{propID, mShowByECPM});
  BQAnalyReport::PutPageshow(2, "Bee");
}

// The free prop

void FreePropADLogic::Init() {
  EventDispatcher::AddEventListener(EventKey::E_ADVideoGetReward, this, &FreePropADLogic::OnReward);
  mLastWatchTime = ad_time::Read("ADFreePropLastWatchTime");
  mWatchedTimesToday = ad_time::IsNewDay(mLastWatchTime) ? 0 : Data().GetInt("ADFreePropWatchedTimes");
}

void FreePropADLogic::RefreshConfig(const ADConfig& row) {
  limitLevel = row.FreePropLimitLevel;
  limitTimes = row.FreePropLimitTimes;
  mExcludeProps = CommonMethod::TryParseListInt(row.FreePropExcludeIDs, '&');
}

void FreePropADLogic::OnReward(AdAddress address) {
  if (address != AdAddress::shuffleAD && address != AdAddress::hint1AD && address != AdAddress::hint2AD) return;
  // Up to this level free props are unlimited, so their videos are not counted. It must agree with
  // the test in CanShowFreePropPanel.
  if (DataManager::Player().CurrentLevel <= limitLevel) return;
  Data().SetInt("ADFreePropWatchedTimes", ++mWatchedTimesToday);
  mLastWatchTime = ad_time::Now();
  ad_time::Write("ADFreePropLastWatchTime", mLastWatchTime);
}

bool FreePropADLogic::CanShowFreePropPanel(int propId) const {
  // An excluded prop is refused at every level, even where the rest would be unlimited.
  if (std::ranges::find(mExcludeProps, propId) != mExcludeProps.end()) return false;
  // With a limit level of 20 and 3 times, level 20 is always offered one, and level 21 only until
  // the third counted video.
  return DataManager::Player().CurrentLevel <= limitLevel || mWatchedTimesToday < limitTimes;
}

// The banner

bool BannerADLogic::CanShowBanner() const { return LevelNumber() >= bannerUnlockLevel; }

}  // namespace zg
