// PlayerData's wallet: crediting, spending and watching.

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/cloud_keys.h"
#include "game/data/player/player_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

struct CloudKey {
  int propId;
  const char* key;
};

// A prop without an entry here is never uploaded: `UploadCount` looks it up by id and does nothing
// when it finds none.
constexpr std::array kCloudKeys = {
    CloudKey{ConfigData::HINT_ID1, CloudKeys::kHint}, CloudKey{ConfigData::SHUFFLE_ID, CloudKeys::kShuffle},
    CloudKey{ConfigData::GOLD_ID, CloudKeys::kCoin},  CloudKey{ConfigData::HINT_ID2, CloudKeys::kSpyglass},
    CloudKey{ConfigData::BEE_ID, CloudKeys::kBee},    CloudKey{ConfigData::FRAME_GOLD_ID, CloudKeys::kFrameCoin},
};

// `count` is widened to 64 bits before the addition, so the sum itself cannot overflow: 2147483647
// + 1 stays at 2147483647 instead of turning negative.
int SaturatingAdd(int count, qint64 amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<qint64>(count + amount, Limits::min(), Limits::max()));
}

}  // namespace

// An item that was never held reads as 0, the same as one held with a count of 0. `UseProp` does
// tell the two apart.
int PlayerData::GetPropCount(int propId) const {
  const auto entry = wallet_.find(propId);
  return entry == wallet_.end() ? 0 : entry->second.Count;
}

int PlayerData::GetBalance() const { return GetPropCount(ConfigData::GOLD_ID); }

int PlayerData::GetBee() const { return GetPropCount(ConfigData::BEE_ID); }

int PlayerData::GetFrameGold() const { return GetPropCount(ConfigData::FRAME_GOLD_ID); }

// Items with an owner leave at the first line, before anything is uploaded, reported or played
// here. For the rest the new count is floored at 0: with 3 held, an amount of -5 gives a sum of -2
// and a count of 0, while the report still carries -5.
void PlayerData::AddProp(int propId, int amount, PropFrom from, bool reportReward, bool refreshGoldCount,
                         bool refreshPropCount) {
  if (HandToOwner(propId, amount, from)) return;

  // Called for its side effect: it brings the stored time left of this prop up to date, whatever
  // item is being credited.
  TimeLimitPropManager::Instance().GetRemainSeconds(ConfigData::TIME_LIMIT_HINT_ID1);
  const int sum = SaturatingAdd(GetPropCount(propId), amount);
  const int count = std::max(sum, 0);
  if (propId != ConfigData::FRAME_GOLD_ID) UploadCount(propId, count);
  if (reportReward) {
    if (const RewardReport report = StartReport(from)) report({PropLocalData(propId, amount)});
  }
  // A time-limited prop gets no wallet entry, no sound and no watcher call; its amount is added as
  // minutes to the time left.
  if (CommonMethod::IsTimeLimitProp(propId)) {
    TimeLimitPropManager::Instance().AddProp(propId, amount, from);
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

// True means that the credit is settled and the wallet must not be touched. The three ids tested
// first are settled by doing nothing.
bool PlayerData::HandToOwner(int propId, int amount, PropFrom from) const {
  if (propId == kLevelsGainedId || propId == kBadgePointsId || propId == kVictoryPointsId) return true;
  // The array lies in the order of `ItemOwnerKind`, which decides who is asked first. A kind that
  // nobody registered holds an empty `owns`, and calling that would throw, hence the test before
  // the call.
  const auto owner =
      std::ranges::find_if(itemOwners_, [&](const ItemOwner& entry) { return entry.owns && entry.owns(propId); });
  if (owner == itemOwners_.end()) return false;
  // `credit` is not tested, so an owner registered with `owns` must bring both functions.
  owner->credit(propId, amount, from);
  return true;
}

void PlayerData::SetItemOwner(ItemOwnerKind kind, OwnsItem owns, CreditItem credit) {
  itemOwners_.at(static_cast<std::size_t>(kind)) = {std::move(owns), std::move(credit)};
}

// `cloudUpload_` is set and the waiting list emptied before the first call, so a field noted
// during the loop goes straight out instead of changing the list being walked. With fields
// waiting, `upload` must not be empty, since calling it would throw.
void PlayerData::SetCloudUpload(CloudUpload upload) {
  cloudUpload_ = std::move(upload);
  for (const auto& [field, value] : std::exchange(waitingUploads_, {})) cloudUpload_(field, value);
}

// Until an upload function is set, each field keeps one entry: noting 50 and then 70 for the same
// field leaves only 70, in the place of the 50.
void PlayerData::UploadToCloud(const QString& field, int value) {
  if (cloudUpload_) return cloudUpload_(field, value);
  const auto waiting = std::ranges::find(waitingUploads_, field, &std::pair<QString, int>::first);
  if (waiting == waitingUploads_.end()) {
    waitingUploads_.emplace_back(field, value);
  } else {
    waiting->second = value;
  }
}

void PlayerData::UploadCount(int propId, int count) {
  const auto* const entry = std::ranges::find(kCloudKeys, propId, &CloudKey::propId);
  if (entry != kCloudKeys.end()) UploadToCloud(entry->key, count);
}

void PlayerData::SetRewardReporter(RewardReporter reporter) { rewardReporter_ = std::move(reporter); }

// An empty report tests as false, which is how callers see that there is nothing to report to.
PlayerData::RewardReport PlayerData::StartReport(PropFrom from) const {
  return rewardReporter_ ? rewardReporter_(from) : RewardReport();
}

void PlayerData::SetCoinShop(std::function<void()> open) { coinShop_ = std::move(open); }

// The reporter is asked before the first credit, and each item is then credited with reporting
// off, so that the list gives one report and not one per item.
void PlayerData::AddProps(const std::vector<PropLocalData>& props, PropFrom from, bool reportReward,
                          bool refreshGoldCount) {
  const RewardReport report = reportReward ? StartReport(from) : RewardReport();
  // A listener may change the caller's list, so the credit and its report go by a copy.
  const std::vector credited(props);  // NOLINT(performance-unnecessary-copy-initialization)
  for (const PropLocalData& prop : credited) {
    AddProp(prop.Id, prop.Count, from, /*reportReward=*/false, refreshGoldCount);
  }
  if (report) report(credited);
}

void PlayerData::CreditBalance(int amount, PropFrom from, bool refreshGoldCount) {
  AddProp(ConfigData::GOLD_ID, amount, from, /*reportReward=*/true, refreshGoldCount);
  EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
}

// The count replaces the old one and is not uploaded again, as the cloud is where it came from.
// There is no report and no sound either.
void PlayerData::SyncPropFromFirebase(int propId, int count) {
  SetPropCount(propId, count);
  if (propId == ConfigData::GOLD_ID) EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
}

// An item without a wallet entry fails even for an amount of 0. The upload and `CostGold` come
// before the wallet changes, so a `CostGold` listener still reads the old balance.
bool PlayerData::UseProp(int propId, int amount) {
  if (!wallet_.contains(propId) || GetPropCount(propId) < amount) return false;

  // Negated as 64 bits, because the negative of the smallest int does not fit an int. With 10 held
  // and 4 used this gives 6; if a listener credits 3 in between, the second call gives 9.
  const auto left = [&] { return SaturatingAdd(GetPropCount(propId), -qint64{amount}); };
  UploadCount(propId, left());
  if (propId == ConfigData::GOLD_ID) EventDispatcher::TriggerEvent(EventKey::CostGold, amount);
  SetPropCount(propId, left());  // Worked out again: a listener may have credited something.
  if (propId == ConfigData::GOLD_ID) EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, propId, amount);
  return true;
}

// The shop is opened before `NoMoney` is raised, so listeners to that event run after the open
// call.
bool PlayerData::DebitBalance(int amount) {
  if (UseProp(ConfigData::GOLD_ID, amount)) return true;
  if (coinShop_) {
    coinShop_();
  } else {
    PageManager::Instance().OpenUI(UiName::UI_SHOP_S);
  }
  EventDispatcher::TriggerEvent(EventKey::NoMoney);
  return false;
}

bool PlayerData::DebitBalanceFrameGold(int amount) {
  if (UseProp(ConfigData::FRAME_GOLD_ID, amount)) return true;
  EventDispatcher::TriggerEvent(EventKey::NoMoney);
  return false;
}

void PlayerData::UseBeeProp(int amount) {
  UseProp(ConfigData::BEE_ID, amount);
  EventDispatcher::TriggerEvent(EventKey::BeesUsed);
}

// The entry with count 0 lets `RefreshPropCount`, which walks the wallet, reach watchers of an
// item not yet held; an existing count is kept. Watchers whose owner has ended are dropped here,
// and until then `NotifyWatchers` skips them.
void PlayerData::RegisterPropCountChanged(int propId, Owner owner, CountChanged callback) {
  wallet_.try_emplace(propId, propId, 0);
  std::erase_if(watchers_, [](const CountWatcher& watcher) { return !watcher.owner.IsAlive(); });
  watchers_.push_back({propId, std::move(owner), std::move(callback)});
}

void PlayerData::UnRegisterPropCountChanged(int propId, const Owner& owner) {
  std::erase_if(watchers_,
                [&](const CountWatcher& watcher) { return watcher.propId == propId && watcher.owner == owner; });
}

// A callback may credit a new item meanwhile: inserting into a std::map leaves the running
// iteration valid.
void PlayerData::RefreshPropCount() {
  for (const auto& [propId, prop] : wallet_) NotifyWatchers(propId, 0, prop.Count);
}

// Stores before it tells anybody, so that a watcher that throws cannot cost the player the change.
void PlayerData::SetPropCount(int propId, int count) {
  // Read before the entry is replaced, since watchers get both counts. An unchanged count is still
  // stored but tells nobody.
  const int oldCount = GetPropCount(propId);
  wallet_.insert_or_assign(propId, PropLocalData(propId, count));
  StoreWallet();
  if (count != oldCount) NotifyWatchers(propId, oldCount, count);
}

void PlayerData::NotifyWatchers(int propId, int oldCount, int newCount) const {
  for (const CountWatcher& watcher : std::vector(watchers_)) {  // A callback may register or unregister.
    // The owner is checked right before each call, as an earlier callback may have ended it. A
    // watcher unregistered during the round is still called if its owner lives; one registered
    // during it waits for the next change.
    if (watcher.propId == propId && watcher.owner.IsAlive()) watcher.callback(oldCount, newCount);
  }
}

// The whole wallet, which also makes up for an earlier write that failed.
void PlayerData::StoreWallet() const {
  SQLite3Operate& database = dataMgr_->LocalSQLite3Operate();
  database.Transaction([&] {
    // Stops at the first entry that fails to write and hands that failure to the transaction.
    return std::ranges::all_of(wallet_, [&](const auto& entry) { return database.UpdateOrInsert(entry.second); });
  });
}

}  // namespace zg
