/*
 * Tracks one player's progress through timed seasons and turns finished levels into unlocked
 * reward tiers. Init hooks the manager to game events: InitData loads the config rows and the
 * stored record, OnLevelSuccess adds points, and Check joins an open season and then raises the
 * event that makes CheckLevelPass turn points into unlock flags. Most answers compare two season
 * ids, the one open by the clock and the one joined, which differ once a season has ended. Reward
 * content comes from rows picked by values frozen at joining. InitData has to run first, since
 * without config rows no season counts as open.
 */
#include "game/battlepass/battle_pass_manager.h"

#include <algorithm>

#include "engine/base/json.h"
#include "game/analytics/player_tag.h"
#include "game/analytics/user_type_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/home/themes/theme_manager.h"

namespace zg {
namespace {

using Join = BattlePassJoinState;
using Battle = BattlePassBattleState;
using Buy = BattlePassBuyState;

// Pattern of the season start and end times in the config: month and day without leading zeros,
// hours on the 24-hour clock.
constexpr auto kTimeFormat = "yyyy/M/d HH:mm:ss";
// Day texts in this form are stored as keys in the record, so with another pattern the days
// already spent would no longer be found.
constexpr auto kDayFormat = "yyyy-MM-dd";
// Values of the reward rows' type column that tell the two tracks apart.
constexpr int kFreeTrack = 1;
constexpr int kPaidTrack = 2;

QDateTime Now() { return GameManager::Instance().ServerTime(); }
// Key of the daily rights. It follows ServerTime, so a spent right comes back when the date
// changes there.
QString DayKey() { return Now().toString(kDayFormat); }
QDateTime ParseTime(const QString& text) { return CommonMethod::TryParseDateTime(text, kTimeFormat); }

// Keeps the order, because a flag's index is its tier's number.
Json Flags(const std::vector<bool>& flags) {
  Json list = Json::array();
  for (const bool flag : flags) list.push_back(flag);
  return list;
}

std::vector<bool> ReadFlags(const Json& record, const char* key) {
  std::vector<bool> flags;
  // An entry that is not a boolean becomes false instead of being dropped, which would shift the
  // later flags to the wrong tiers.
  for (const Json& flag : JsonArray(record, key)) flags.push_back(flag.is_boolean() ? flag.get<bool>() : false);
  return flags;
}

QString ToText(const Json& record, const char* key) {
  const Json& value = JsonMember(record, key);
  // A null value, or one that has no text form, gives an empty string, which InitData takes as a
  // record without points.
  return value.is_null() ? QString() : AsText(value).value_or(QString());
}

// Text that is not a record of ours counts as no record.
std::optional<BattlePassArchiveCache> ReadArchive() {
  if (!UPlayerPrefs::HasKey(BattlePassManager::kArchiveKey)) return std::nullopt;
  const std::optional<Json> json = ParseJson(UPlayerPrefs::GetString(BattlePassManager::kArchiveKey));
  if (!json || !json->is_object()) return std::nullopt;
  BattlePassArchiveCache record;
  record.joinState = JsonInt(*json, "joinState");
  record.joinedChapterId = JsonInt(*json, "joinedChapterId");
  record.joinedLevelNum = JsonInt(*json, "joinedLevelNum");
  // The fallback is the same tag that GameOverSetValue sets.
  record.joinedTagId = JsonText(*json, "joinedTagId", "1001");
  record.buyState = JsonInt(*json, "buyState");
  for (const Json& day : JsonArray(*json, "buyDateList")) record.buyDateList << AsText(day).value_or(QString());
  // Anything but an object leaves the map empty, which counts as no videos watched on any day.
  if (const Json& watched = JsonMember(*json, "watchDateAndCounDic"); watched.is_object()) {
    for (const auto& [day, count] : watched.items()) {
      record.watchDateAndCounDic[QString::fromStdString(day)] = AsInt(count).value_or(0);
    }
  }
  record.freeItemIsUnlockStateList = ReadFlags(*json, "freeItemIsUnlockStateList");
  record.freeItemHasClaimStateList = ReadFlags(*json, "freeItemHasClaimStateList");
  record.payItemIsUnlockStateList = ReadFlags(*json, "payItemIsUnlockStateList");
  record.payItemHasClaimStateList = ReadFlags(*json, "payItemHasClaimStateList");
  record.completeNewLevelNumAfterEnterBattlepass = ToText(*json, "completeNewLevelNumAfterEnterBattlepass");
  return record;
}

int CurrentLevel() { return DataManager::Player().CurrentLevel; }

// An id of "-1" in a reward row means that the row has no such item.
bool IsSet(const std::optional<QString>& id) { return id && *id != "-1"; }

}  // namespace

QString BattlePassManager::ReplaceItem(const QString& tier, const QString& id, const QString& replacement) {
  QStringList items = tier.split('&');
  for (QString& item : items) {
    // The count must be exactly 1: with id "11", the item "11,1" is replaced but "11,2" stays. The
    // other items keep their places.
    if (item == id + ",1") item = replacement;
  }
  return items.join('&');
}

void BattlePassManager::Init() {
  // Two events lead to InitData, so it can run more than once. Each run overwrites the state in
  // memory with the stored record, so a change that must last has to be saved first.
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, this, &BattlePassManager::InitData);
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &BattlePassManager::InitData);
  EventDispatcher::AddEventListener(EventKey::E_BattlePassCheck, this, &BattlePassManager::Check);
  EventDispatcher::AddEventListener(EventKey::E_FIREBASE_SYNC_SUCCESS, this, &BattlePassManager::OnFirebaseSyncSuccess);
  // Check raises this event itself, so points turn into unlock flags at the end of each check
  // during an open season.
  EventDispatcher::AddEventListener(EventKey::E_BattlePassLevelPassCheck, this, &BattlePassManager::CheckLevelPass);
  EventDispatcher::AddEventListener(EventKey::E_BattlePassConsumeDailyRight, this,
                                    &BattlePassManager::ConsumeDailyRight);
  EventDispatcher::AddEventListener(EventKey::FinishLevel, this, &BattlePassManager::OnLevelSuccess);
}

void BattlePassManager::InitData() {
  const std::optional<BattlePassArchiveCache> record = ReadArchive();
  DataManager& data = DataManager::Instance();
  battlePassRewardConfigs_ = data.SelectConfigArrayT<BattlePassRewardConfig>({{"Id", ">=", 1}});
  battlePassConfigs_ = data.SelectConfigArrayT<BattlePassConfig>({{"Id", ">=", 1}});
  if (record) {
    // Casting a number outside the enum would give a state that no comparison expects, so it is
    // pulled to the nearest end: a stored 7 becomes 2, E_NotJoined. The buy state below is treated
    // the same way.
    joinState_ = static_cast<Join>(std::clamp(record->joinState, 0, 2));
    joinedChapterId_ = record->joinedChapterId;
    JoinedLevelNum = record->joinedLevelNum;
    joinedTagId_ = record->joinedTagId;
    BuyState = static_cast<Buy>(std::clamp(record->buyState, 0, 2));
    buyDateList_ = record->buyDateList;
    watchDateAndCountDic_ = record->watchDateAndCounDic;
    FreeItemIsUnlockStateList = record->freeItemIsUnlockStateList;
    FreeItemHasClaimStateList = record->freeItemHasClaimStateList;
    PayItemIsUnlockStateList = record->payItemIsUnlockStateList;
    PayItemHasClaimStateList = record->payItemHasClaimStateList;
    // Must come after joinedChapterId_ is set, as the number of tiers is read from the joined
    // season, and after the four lists are copied, as it extends them.
    PadFlags();
    if (record->completeNewLevelNumAfterEnterBattlepass.isEmpty()) {
      // A record without points gets them from the levels gained since joining: joined at level 40
      // and now at 46 gives 6. Saving at once makes later loads read the stored number instead.
      points_ = CurrentLevel() - JoinedLevelNum;
      SaveBattlePassArchiveCacheData();
    } else {
      points_ = CommonMethod::TryParseInt(record->completeNewLevelNumAfterEnterBattlepass);
    }
  } else {
    // The reset sets both states to their "not" values, so the two E_UnKnown lines have to follow
    // it. IsNeedInspectTicket treats E_UnKnown like not joined, so Check can still join a season
    // from here.
    GameOverSetValue();
    joinState_ = Join::E_UnKnown;
    BuyState = Buy::E_UnKnown;
  }
  // Raised before the event, so that a listener asking IsInitSucess already gets true.
  initSucess_ = true;
  EventDispatcher::TriggerEvent(EventKey::E_BattlePassInitFinish);
}

// The season

std::optional<BattlePassConfig> BattlePassManager::Season(int id) const {
  // 0 stands for no season, both in joinedChapterId_ after a reset and as the result of
  // GetNowChapterId.
  if (id <= 0) return std::nullopt;
  return DataManager::Instance().SelectConfigById<BattlePassConfig>(id);
}

std::optional<BattlePassConfig> BattlePassManager::JoinedSeason() const { return Season(joinedChapterId_); }

int BattlePassManager::GetNowChapterId() const {
  if (battlePassConfigs_.empty()) return 0;
  const QDateTime now = Now();
  // Tries the ids from 1 up to that of the last row, so the last row must hold the highest id.
  // Gaps in the numbering are skipped, and if two seasons overlap the lower id wins.
  for (int id = 1; id <= battlePassConfigs_.back().Id; ++id) {
    const std::optional<BattlePassConfig> row = Season(id);
    // Both bounds are exclusive: at the exact start or end time the season is not open.
    if (row && now > ParseTime(row->startTime) && now < ParseTime(row->endTime)) return id;
  }
  return 0;
}

BattlePassBattleState BattlePassManager::GetBattleState() const {
  // Without config rows it can't be said whether a season runs, which differs from E_NotGaming,
  // where the rows are there but none is open.
  if (battlePassConfigs_.empty()) return Battle::E_UnKnown;
  return GetNowChapterId() > 0 ? Battle::E_Gaming : Battle::E_NotGaming;
}

bool BattlePassManager::IsJoinedOpenSeason() const {
  // The test for 0 matters between seasons: GetNowChapterId is 0 then, and a joined id of 0 would
  // match it.
  return joinState_ == Join::E_Joined && joinedChapterId_ != 0 && joinedChapterId_ == GetNowChapterId();
}

bool BattlePassManager::IsNeedInspectTicket() const {
  if (battlePassConfigs_.empty()) return false;
  // True also for a player who joined an earlier season: joined 3 while 4 is open. Between seasons
  // it is true as well, so the callers here test for E_Gaming too.
  return !(joinState_ == Join::E_Joined && joinedChapterId_ == GetNowChapterId());
}

bool BattlePassManager::IsCanJoinNowGame() const {
  if (GetBattleState() != Battle::E_Gaming) return false;
  const std::optional<BattlePassConfig> row = Season(GetNowChapterId());
  // The level must be above unlockLevel, not equal to it: with unlockLevel 20, joining starts at
  // level 21.
  return row && row->unlockLevel < CurrentLevel();
}

bool BattlePassManager::IsShowIcon() const {
  // Shows for a player already in the open season, or for one whose level allows joining it.
  return GetBattleState() == Battle::E_Gaming && (!IsNeedInspectTicket() || IsCanJoinNowGame());
}

bool BattlePassManager::IsShowBeginPage() {
  const bool show = GetBattleState() == Battle::E_Gaming && IsNeedInspectTicket() && IsCanJoinNowGame();
  // Asking has a side effect: a true answer also requests the entry animation, and nothing in this
  // class lowers the flag again.
  if (show) IsNeedPlayAnimation = true;
  return show;
}

QDateTime BattlePassManager::EndTime() const {
  if (GetBattleState() == Battle::E_Gaming) {
    if (!IsNeedInspectTicket()) {
      if (const std::optional<BattlePassConfig> row = JoinedSeason()) return ParseTime(row->endTime);
    } else if (IsCanJoinNowGame()) {
      if (const std::optional<BattlePassConfig> row = Season(GetNowChapterId())) return ParseTime(row->endTime);
    }
  }
  // With no pass to show, the end is the present moment, so the time left comes out as zero or
  // less rather than as a stale season's.
  return Now();
}

bool BattlePassManager::HasRedPoint() const {
  if (FreeItemIsUnlockStateList.empty() || PayItemIsUnlockStateList.empty()) return false;
  // Compares totals, not tiers: 3 unlocked and 2 claimed means one reward waits. This holds as
  // long as a tier is claimed only after it is unlocked.
  const auto count = [](const std::vector<bool>& flags) { return std::ranges::count(flags, true); };
  if (count(FreeItemIsUnlockStateList) > count(FreeItemHasClaimStateList)) return true;
  // Paid tiers unlock along with the free ones even without a purchase, so they count as waiting
  // only once the pass is bought.
  return BuyState == Buy::E_Buyed && count(PayItemIsUnlockStateList) > count(PayItemHasClaimStateList);
}

// Joining and points

void BattlePassManager::Check() {
  if (GetBattleState() != Battle::E_Gaming) return;
  // The first condition protects a running season: without it, each check would wipe the points
  // and claims of the season already joined.
  if (IsNeedInspectTicket() && IsCanJoinNowGame()) {
    // Joining drops what is left of the previous season, including its purchase and unclaimed
    // tiers.
    GameOverSetValue();
    SaveBattlePassArchiveCacheData();
    JoinGameSetValue();
    SaveBattlePassArchiveCacheData();
  }
  // Goes out on each check during an open season, joined just now or earlier, and reaches
  // CheckLevelPass through the listener set in Init.
  EventDispatcher::TriggerEvent(EventKey::E_BattlePassLevelPassCheck);
}

// Changes memory only; the stored record stays as it was until the caller saves.
void BattlePassManager::GameOverSetValue() {
  joinState_ = Join::E_NotJoined;
  joinedChapterId_ = 0;
  JoinedLevelNum = 0;
  points_ = 0;
  joinedTagId_ = "1001";
  BuyState = Buy::E_NotBuy;
  buyDateList_.clear();
  watchDateAndCountDic_.clear();
  FreeItemIsUnlockStateList.clear();
  FreeItemHasClaimStateList.clear();
  PayItemIsUnlockStateList.clear();
  PayItemHasClaimStateList.clear();
}

void BattlePassManager::JoinGameSetValue() {
  GameOverSetValue();
  joinState_ = Join::E_Joined;
  // Has to precede PadFlags, which sizes the lists by the joined season. It would be 0 with no
  // season open, so the caller makes sure that one is.
  joinedChapterId_ = GetNowChapterId();
  // Level and tag are frozen here, so the reward rows chosen by them stay the same for the whole
  // season even if the player's level or user type changes.
  JoinedLevelNum = CurrentLevel();
  joinedTagId_ = QString::number(static_cast<int>(UserTypeManager::Instance().GetUserTag()));
  PadFlags();
}

int BattlePassManager::TierCount() const {
  const std::optional<BattlePassConfig> row = JoinedSeason();
  // One tier per piece: "5&10&10" gives 3.
  return row ? static_cast<int>(row->levelCountToReward.split('&').size()) : 0;
}

// One flag per tier: a record written for fewer tiers gets false flags for the rest.
void BattlePassManager::PadFlags() {
  const auto tiers = static_cast<std::size_t>(TierCount());
  for (std::vector<bool>* flags :
       {&FreeItemIsUnlockStateList, &FreeItemHasClaimStateList, &PayItemIsUnlockStateList, &PayItemHasClaimStateList}) {
    // Lists only grow: with 30 tiers, a list of 25 gains five false flags, while one of 32 keeps
    // its length. Existing flags are left as they are.
    if (flags->size() < tiers) flags->resize(tiers, false);
  }
}

void BattlePassManager::OnLevelSuccess(const FinishLevelParam& /*param*/) {
  if (!CommonMethod::IsPlayNewMainLevelOrMasterLevel()) return;
  // Levels finished before joining, or after the joined season has closed, earn no points.
  if (GetBattleState() != Battle::E_Gaming || !IsJoinedOpenSeason()) return;
  ++points_;
  // Saved with each point, so progress survives a restart. The unlock flags are not touched here;
  // they follow at the next CheckLevelPass.
  SaveBattlePassArchiveCacheData();
}

void BattlePassManager::CheckLevelPass() {
  if (GetBattleState() != Battle::E_Gaming || !IsJoinedOpenSeason() || !JoinedSeason()) return;
  // Makes the indexing below valid: the lists get at least as many flags as the season row has
  // increments. The JoinedSeason test above is what allows the list to be dereferenced.
  PadFlags();
  const std::vector<int> increments = *LevelCountToRewardList();
  int sum = 0;
  for (std::size_t i = 0; i < increments.size(); ++i) {
    // The numbers are steps, not totals. For "5&10&10" the thresholds are 5, 15 and 25, so 16
    // points unlock the first two tiers.
    sum += increments[i];
    if (sum > GetCompleteLevelTotalCount()) continue;
    // Flags are only ever raised here, and in memory alone; they can be worked out again from the
    // saved points.
    FreeItemIsUnlockStateList[i] = true;
    PayItemIsUnlockStateList[i] = true;
  }
}

int BattlePassManager::GetCompleteLevelTotalCount() const { return joinState_ == Join::E_Joined ? points_ : 0; }

void BattlePassManager::SetBought() {
  // Opens the tiers already unlocked as well, since their paid flags were set along the way.
  BuyState = Buy::E_Buyed;
  SaveBattlePassArchiveCacheData();
}

// The tracks

std::optional<std::vector<int>> BattlePassManager::LevelCountToRewardList() const {
  const std::optional<BattlePassConfig> row = JoinedSeason();
  if (!row) return std::nullopt;
  std::vector<int> increments;
  for (const QString& piece : row->levelCountToReward.split('&'))
    increments.push_back(CommonMethod::TryParseInt(piece));
  return increments;
}

std::optional<QStringList> BattlePassManager::FreeItemsList() const {
  if (battlePassConfigs_.empty()) return std::nullopt;
  // The free row depends on how many levels the player had passed when joining, not on the level
  // now.
  const int passed = JoinedLevelNum - kFirstLevel;
  for (const BattlePassRewardConfig& row : battlePassRewardConfigs_) {
    if (row.type != kFreeTrack) continue;
    const QStringList range = row.condition.split(',');
    if (range.size() < 2) continue;
    const int low = CommonMethod::TryParseInt(range[0].trimmed());
    const int high = CommonMethod::TryParseInt(range[1].trimmed());
    // Both ends are inclusive and the first fitting row wins: 100 passed levels match "0,100"
    // before a later "100,200". Tiers are separated by "_", and the items within a tier by "&".
    if (low <= passed && passed <= high) return row.items.split('_');
  }
  return std::nullopt;
}

const BattlePassRewardConfig* BattlePassManager::PaidRow() const {
  if (battlePassConfigs_.empty()) return nullptr;
  const auto row = std::ranges::find_if(battlePassRewardConfigs_, [this](const BattlePassRewardConfig& reward) {
    // A text search, so one condition can name several tags: "1001,1002" fits a player who joined
    // with either.
    return reward.type == kPaidTrack && reward.condition.contains(joinedTagId_);
  });
  // Points into battlePassRewardConfigs_, so it must not be kept across InitData, which refills
  // that vector.
  return row == battlePassRewardConfigs_.end() ? nullptr : &*row;
}

std::optional<QString> BattlePassManager::ThemeId() const {
  const BattlePassRewardConfig* row = PaidRow();
  // Hands out a copy, which outlives the row. An empty optional means that no paid row fits, while
  // "-1" inside means that the row has no theme. The frame and icon getters work alike.
  return row ? std::optional(row->themeId) : std::nullopt;
}

std::optional<QString> BattlePassManager::HeadFrameId() const {
  const BattlePassRewardConfig* row = PaidRow();
  return row ? std::optional(row->frameId) : std::nullopt;
}

std::optional<QString> BattlePassManager::HeadIconId() const {
  const BattlePassRewardConfig* row = PaidRow();
  return row ? std::optional(row->iconId) : std::nullopt;
}

std::optional<QString> BattlePassManager::ThemeIdReplace() const {
  const BattlePassRewardConfig* row = PaidRow();
  return row ? std::optional(row->themeIdReplace) : std::nullopt;
}

std::optional<QString> BattlePassManager::HeadFrameIdReplace() const {
  const BattlePassRewardConfig* row = PaidRow();
  return row ? std::optional(row->frameIdReplace) : std::nullopt;
}

std::optional<QString> BattlePassManager::HeadIconIdReplace() const {
  const BattlePassRewardConfig* row = PaidRow();
  return row ? std::optional(row->iconIdReplace) : std::nullopt;
}

std::optional<QString> BattlePassManager::GetProductId() const {
  const BattlePassRewardConfig* row = PaidRow();
  return row ? std::optional(row->productId) : std::nullopt;
}

std::optional<QStringList> BattlePassManager::PayItemsList() const {
  const BattlePassRewardConfig* row = PaidRow();
  if (!row) return std::nullopt;
  QStringList tiers = row->items.split('_');
  // Without a claim flag for each tier the loop below would read past the list, so the plain tiers
  // are returned, with nothing replaced.
  if (tiers.size() > static_cast<qsizetype>(PayItemHasClaimStateList.size())) return tiers;
  const QString theme = row->themeId;
  const QString frame = row->frameId;
  const QString icon = row->iconId;
  for (qsizetype i = 0; i < tiers.size(); ++i) {
    // A claimed tier keeps its original items. Claiming is what may have made the player own them,
    // and replacing them now would show a reward that was not the one given.
    if (PayItemHasClaimStateList[static_cast<std::size_t>(i)]) continue;
    const bool ownsTheme = IsSet(theme) && ThemeManager::Instance().IsThemeID(theme.toInt()) &&
                           std::ranges::count(ThemeManager::Instance().HasTheme(), theme.toInt()) > 0;
    if (ownsTheme) tiers[i] = ReplaceItem(tiers[i], theme, row->themeIdReplace);
    const TaskInfoCell* task = HeadFrameManager::Instance().Task(frame);
    // Task can return null, so the pointer is tested before its state is read. A frame in any
    // state but E_NotUnlocked counts as owned.
    const bool ownsFrame = IsSet(frame) && CommonMethod::IsHeadFrame(frame.toInt()) && task &&
                           task->taskState != HeadFrameTaskState::E_NotUnlocked;
    if (ownsFrame) tiers[i] = ReplaceItem(tiers[i], frame, row->frameIdReplace);
    Log::Error(QString("headFrameBool: ") + (ownsFrame ? "True" : "False"));
    const HeadIconInfo* info = HeadIconManager::Instance().GetHeadIconInfo(icon.toInt());
    const bool ownsIcon =
        IsSet(icon) && CommonMethod::IsHeadIcon(icon.toInt()) && info && info->state != HeadIconState::Locked;
    if (ownsIcon) tiers[i] = ReplaceItem(tiers[i], icon, row->iconIdReplace);
    Log::Error(QString("HeadIconIdBool: ") + (ownsIcon ? "True" : "False"));
  }
  return tiers;
}

bool BattlePassManager::IsBattlePassRewardClaimed(int rewardId) const {
  const BattlePassRewardConfig* row = PaidRow();
  if (rewardId <= 0 || !row) return false;
  // Searches the row's own items, not PayItemsList, where an owned reward may already have been
  // replaced and its id would not be found.
  const QStringList tiers = row->items.split('_');
  for (qsizetype i = 0; i < tiers.size(); ++i) {
    for (const QString& item : tiers[i].split('&')) {
      // Compares the part before the comma, so "10011,1" is matched by 10011 whatever its count.
      if (CommonMethod::TryParseInt(item.section(',', 0, 0)) != rewardId) continue;
      const auto index = static_cast<std::size_t>(i);
      // The first tier holding the id decides; later ones are not looked at. A tier without a flag
      // counts as unclaimed.
      return index < PayItemHasClaimStateList.size() && PayItemHasClaimStateList[index];
    }
  }
  return false;
}

QString BattlePassManager::BattlePassBgName() const {
  const std::optional<BattlePassConfig> row = JoinedSeason();
  return row ? row->battleBg : QString();
}

// The daily rights

int BattlePassManager::BattlePassVideoCoins() const {
  const std::optional<BattlePassConfig> row = battlePassConfigs_.empty() ? std::nullopt : JoinedSeason();
  return row ? row->videoCoins : 0;
}

int BattlePassManager::BattlePassAdTargetNum() const {
  const std::optional<BattlePassConfig> row = battlePassConfigs_.empty() ? std::nullopt : JoinedSeason();
  return row ? row->videoCoinsNum : 0;
}

bool BattlePassManager::HasDailyRightBase() const {
  // Shared condition of the shop and video rights: they end with the season, and joining a new one
  // resets BuyState.
  return !battlePassConfigs_.empty() && GetBattleState() == Battle::E_Gaming && BuyState == Buy::E_Buyed;
}

// One use per day: the day's key in the list means that the right is spent.
bool BattlePassManager::HasShopDailyRight() const { return HasDailyRightBase() && !buyDateList_.contains(DayKey()); }

bool BattlePassManager::HasAdDailyRight() const {
  if (!HasDailyRightBase()) return false;
  const auto count = watchDateAndCountDic_.find(DayKey());
  // With a target of 5, a count of 4 leaves one more video and a count of 5 none.
  return count == watchDateAndCountDic_.end() || count->second < BattlePassAdTargetNum();
}

int BattlePassManager::GetAdHasCompleteNum() const {
  if (!HasDailyRightBase()) return 0;
  const auto count = watchDateAndCountDic_.find(DayKey());
  return count == watchDateAndCountDic_.end() ? 0 : count->second;
}

void BattlePassManager::ConsumeAdDailyRight() {
  if (!HasDailyRightBase()) return;
  // A day not yet in the map starts at 0, so its first video makes the count 1. The limit is not
  // checked here but in HasAdDailyRight.
  ++watchDateAndCountDic_[DayKey()];
  SaveBattlePassArchiveCacheData();
}

void BattlePassManager::ConsumeDailyRight(BattlePassConsume type) {
  // Only a shop purchase marks the day; videos are counted by ConsumeAdDailyRight.
  if (type == BattlePassConsume::E_Shop) buyDateList_ << DayKey();
  SaveBattlePassArchiveCacheData();
}

BattlePassArchiveCache BattlePassManager::SaveBattlePassArchiveCacheData() {
  // Filled by position, so the values must stay in the order of the struct's fields. Several
  // neighbours share a type, and a swap would compile unnoticed.
  BattlePassArchiveCache record{static_cast<int>(joinState_),
                                joinedChapterId_,
                                JoinedLevelNum,
                                joinedTagId_,
                                static_cast<int>(BuyState),
                                buyDateList_,
                                watchDateAndCountDic_,
                                FreeItemIsUnlockStateList,
                                FreeItemHasClaimStateList,
                                PayItemIsUnlockStateList,
                                PayItemHasClaimStateList,
                                QString::number(points_)};
  Json days = Json::array();
  for (const QString& day : record.buyDateList) days.push_back(day);
  Json watched = Json::object();
  for (const auto& [day, count] : record.watchDateAndCounDic) watched[day.toStdString()] = count;
  // The keys must match those in ReadArchive letter for letter, "watchDateAndCounDic" included, or
  // the value would fall back to its default on the next load.
  const Json json{{"joinState", record.joinState},
                  {"joinedChapterId", record.joinedChapterId},
                  {"joinedLevelNum", record.joinedLevelNum},
                  {"joinedTagId", record.joinedTagId},
                  {"buyState", record.buyState},
                  {"buyDateList", days},
                  {"watchDateAndCounDic", watched},
                  {"freeItemIsUnlockStateList", Flags(record.freeItemIsUnlockStateList)},
                  {"freeItemHasClaimStateList", Flags(record.freeItemHasClaimStateList)},
                  {"payItemIsUnlockStateList", Flags(record.payItemIsUnlockStateList)},
                  {"payItemHasClaimStateList", Flags(record.payItemHasClaimStateList)},
                  {"completeNewLevelNumAfterEnterBattlepass", record.completeNewLevelNumAfterEnterBattlepass}};
  // Replaces the whole stored record, so a single call keeps all changes made so far, including
  // those made directly to the public lists.
  UPlayerPrefs::SetString(kArchiveKey, DumpJson(json));
  return record;
}

}  // namespace zg
