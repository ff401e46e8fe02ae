// PlayerData's wallet: crediting, spending and watching.

#include <algorithm>
#include <array>
#include <limits>

#include "game/achievements/achiviment_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/bq_get_reward_report_data.h"
#include "game/analytics/level_analy_data.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/item_type.h"
#include "game/data/player/player_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

struct CloudKey {
  int propId;
  const char* key;
};

// The cloud copy calls the spyglass "Hint" and the hint "Spyglass".
constexpr std::array kCloudKeys = {
    CloudKey{ConfigData::HINT_ID1, "Hint"}, CloudKey{ConfigData::SHUFFLE_ID, "Shuffle"},
    CloudKey{ConfigData::GOLD_ID, "Coin"},  CloudKey{ConfigData::HINT_ID2, "Spyglass"},
    CloudKey{ConfigData::BEE_ID, "Bee"},    CloudKey{ConfigData::FRAME_GOLD_ID, "FrameCoin"},
};

void UploadCount(int propId, int count) {
  const auto* const entry = std::ranges::find(kCloudKeys, propId, &CloudKey::propId);
  if (entry != kCloudKeys.end()) FirebaseSyncManager::Instance().UploadLocalUserBaseData(entry->key, count);
}

int SaturatingAdd(int count, qint64 amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<qint64>(count + amount, Limits::min(), Limits::max()));
}

}  // namespace

int PlayerData::GetPropCount(int propId) const {
  const auto entry = wallet_.find(propId);
  return entry == wallet_.end() ? 0 : entry->second.Count;
}

int PlayerData::GetBalance() const { return GetPropCount(ConfigData::GOLD_ID); }

int PlayerData::GetBee() const { return GetPropCount(ConfigData::BEE_ID); }

int PlayerData::GetFrameGold() const { return GetPropCount(ConfigData::FRAME_GOLD_ID); }

void PlayerData::AddProp(int propId, int amount, PropFrom from, bool reportReward, bool refreshGoldCount,
                         bool refreshPropCount) {
  if (HandToOwner(propId, amount, from)) return;

  TimeLimitPropManager::Instance().GetRemainSeconds(ConfigData::TIME_LIMIT_HINT_ID1);
  const int sum = SaturatingAdd(GetPropCount(propId), amount);
  const int count = std::max(sum, 0);
  if (propId != ConfigData::FRAME_GOLD_ID) UploadCount(propId, count);
  if (reportReward) {
    BQGetRewardReportData report(from);
    report.AddProp(propId, amount);
    BQAnalyReport::PutGetreward_new(report);
  }
  if (CommonMethod::IsTimeLimitProp(propId)) {
    TimeLimitPropManager::Instance().AddProp(propId, amount);
    return;
  }

  AudioManager::Instance().PlaySound(AudioName::get_prop);
  if (refreshPropCount) {
    SetPropCount(propId, count);
  } else {
    // Silent, but clamped like the cloud copy's count: a negative count would be stored here and 0 in the cloud.
    wallet_.insert_or_assign(propId, PropLocalData(propId, count));
    StoreWallet();
  }
  if (propId == ConfigData::GOLD_ID && refreshGoldCount) EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
  if (propId == kRemoveAdsId) EventDispatcher::TriggerEvent(EventKey::E_RemoveAD);
}

bool PlayerData::HandToOwner(int propId, int amount, PropFrom from) {
  if (propId == kLevelsGainedId || propId == kBadgePointsId || propId == kVictoryPointsId) return true;
  if (CommonMethod::GetItemType(propId) == ItemType::Medal) {
    AchivimentManager::Instance().AddMedal(propId, amount);
  } else if (CommonMethod::IsHeadFrameChip(propId)) {
    HeadFrameManager::Instance().ChipTask(ToText(CommonMethod::GetFrameIDByChipID(propId)), amount, from);
  } else if (CommonMethod::IsHeadIconChip(propId)) {
    HeadIconManager::Instance().GetHeadIconChip(CommonMethod::GetHeadIconIDByChipID(propId), amount, from);
  } else if (propId == kFreeSpinId) {
    WheelManager::Instance().AddLevelFreeCount(amount);
  } else {
    return false;
  }
  return true;
}

void PlayerData::AddProps(const std::vector<PropLocalData>& props, PropFrom from, bool reportReward,
                          bool refreshGoldCount) {
  BQGetRewardReportData report(from);
  for (const PropLocalData& prop : std::vector(props)) {  // A listener may change the caller's list.
    AddProp(prop.Id, prop.Count, from, /*reportReward=*/false, refreshGoldCount);
    report.AddProp(prop.Id, prop.Count);
  }
  if (reportReward) BQAnalyReport::PutGetreward_new(report);
}

void PlayerData::CreditBalance(int amount, PropFrom from, bool refreshGoldCount) {
  AddProp(ConfigData::GOLD_ID, amount, from, /*reportReward=*/true, refreshGoldCount);
  EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
}

void PlayerData::SyncPropFromFirebase(int propId, int count) {
  SetPropCount(propId, count);
  if (propId == ConfigData::GOLD_ID) EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
}

bool PlayerData::UseProp(int propId, int amount) {
  if (!wallet_.contains(propId) || GetPropCount(propId) < amount) return false;

  const auto left = [&] { return SaturatingAdd(GetPropCount(propId), -qint64{amount}); };
  UploadCount(propId, left());
  if (propId == ConfigData::GOLD_ID) EventDispatcher::TriggerEvent(EventKey::CostGold, amount);
  SetPropCount(propId, left());  // Worked out again: a listener may have credited something.
  if (propId == ConfigData::GOLD_ID) EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, propId, amount);
  return true;
}

bool PlayerData::DebitBalance(int amount) {
  if (UseProp(ConfigData::GOLD_ID, amount)) return true;
  ShopManager::Instance().BuyFrom = ShopEntry::OutOfCoins;
  PageManager::Instance().OpenUI(UiName::UI_SHOP_S);
  LevelAnalyData::Instance().NoMoney();
  return false;
}

bool PlayerData::DebitBalanceFrameGold(int amount) {
  if (UseProp(ConfigData::FRAME_GOLD_ID, amount)) return true;
  LevelAnalyData::Instance().NoMoney();
  return false;
}

void PlayerData::UseBeeProp(int amount) {
  // Every answer followed by "_", the last one first.
  const auto latestFirst = [](const QStringList& answers) {
    QString text;
    for (const QString& answer : answers) text.prepend(answer + '_');
    return text;
  };
  const GameSceneController* scene = GameSceneController::Existing();
  const GameController* board = scene ? scene->GameController() : nullptr;
  const LevelData* level = scene ? scene->CurrentLevelData().get() : nullptr;
  const int known = board ? board->AnswerKnowCount() : 0;
  const int reversedKnown = board ? board->ReverseAnswerKnowCount() : 0;
  const QString found = board ? latestFirst(board->FoundAnswerList()) : QString();
  const QString all = level ? latestFirst(level->MapData().AllAnswers()) : QString();
  const QString step = level ? level->MapData().GameStep() : QString();

  UseProp(ConfigData::BEE_ID, amount);
  BQAnalyReport::PutHintConsumeNew("beehint", known, reversedKnown, 0, step, found, all);
}

void PlayerData::RegisterPropCountChanged(int propId, Owner owner, CountChanged callback) {
  wallet_.try_emplace(propId, propId, 0);
  std::erase_if(watchers_, [](const CountWatcher& watcher) { return !watcher.owner.IsAlive(); });
  watchers_.push_back({propId, std::move(owner), std::move(callback)});
}

void PlayerData::UnRegisterPropCountChanged(int propId, const Owner& owner) {
  std::erase_if(watchers_,
                [&](const CountWatcher& watcher) { return watcher.propId == propId && watcher.owner == owner; });
}

void PlayerData::RefreshPropCount() {
  for (const auto& [propId, prop] : wallet_) NotifyWatchers(propId, 0, prop.Count);
}

// Stores before it tells anybody, so that a watcher that throws cannot cost the player the change.
void PlayerData::SetPropCount(int propId, int count) {
  const int oldCount = GetPropCount(propId);
  wallet_.insert_or_assign(propId, PropLocalData(propId, count));
  StoreWallet();
  if (count != oldCount) NotifyWatchers(propId, oldCount, count);
}

void PlayerData::NotifyWatchers(int propId, int oldCount, int newCount) const {
  for (const CountWatcher& watcher : std::vector(watchers_)) {  // A callback may register or unregister.
    if (watcher.propId == propId && watcher.owner.IsAlive()) watcher.callback(oldCount, newCount);
  }
}

// The whole wallet, which also makes up for an earlier write that failed.
void PlayerData::StoreWallet() const {
  SQLite3Operate& database = dataMgr_->LocalSQLite3Operate();
  database.Transaction([&] {
    return std::ranges::all_of(wallet_, [&](const auto& entry) { return database.UpdateOrInsert(entry.second); });
  });
}

}  // namespace zg
