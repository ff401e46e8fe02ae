/*
 * Keeps the state of the wheel event: its stage, pools, counters and reward boxes.
 * RefreshWheelData picks the config row by server time, resets the stored values when a new event
 * starts, and loads them into members; it does nothing until Init has heard of the server time.
 * Spin chooses a pool and draws from it, and changed counters and pools are written to the store
 * at once. Finished levels and videos add steps towards free spins, and after the event the stage
 * may turn to selling the missing chips.
 */
#include "game/events/wheel/wheel_manager.h"

#include <QStringList>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/analytics/bq_analy_report.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {
namespace {

constexpr auto kCurrentId = "WheelCurrentID";
constexpr auto kChipCollected = "WheelChipCollected";
constexpr auto kClaimed = "WheelRewardBoxClaimedIndex";
constexpr auto kFreePool = "WheelFreePoolItems";
constexpr auto kCoinPool = "WheelCoinPoolItems";
constexpr auto kWelfarePool = "WheelWelfarePoolItems";
constexpr auto kRemainFree = "WheelRemainLevelFreeCount";
constexpr auto kPassed = "WheelCurrentPassedLevelCount";
constexpr auto kFreeTimes = "WheelCurrentTakeFreePoolTimes";
constexpr auto kCoinTimes = "WheelCurrentTakeCoinPoolTimes";
constexpr auto kProgress = "WheelRewardBoxesCurrentProgress";
constexpr auto kDailyDate = "WheelLastDailyFreeSpinDate";
// kBeginShown and kBuyShown are left out of the reset in StartNewActivity: they hold the id of the
// event whose page was shown, so a new event's id puts them out of date by itself.
constexpr auto kBeginShown = "WheelLastShownBeginPageID";
constexpr auto kBuyShown = "WheelLastShownBuyPageID";
constexpr auto kDateFormat = "MM/dd/yyyy";
constexpr int kWheelFunction = 12;

DataManager& Store() { return DataManager::Instance(); }

QDateTime ReadTime(const QString& text) { return CommonMethod::TryParseDateTime(text, WheelManager::TIME_FORMAT); }

// Days change at midnight UTC by server time, so the device's time zone does not decide when the
// daily free spin returns.
QDate ServerDate() { return GameManager::Instance().ServerTime().toUTC().date(); }

}  // namespace

std::optional<WheelPoolItem> WheelPoolItem::Parse(const QString& text) {
  const QStringList parts = text.split(SPLIT);
  if (parts.size() != 3) {
    Log::Error("WheelPoolItem.Parse: Prop format wrong!");
    return std::nullopt;
  }
  return WheelPoolItem(CommonMethod::TryParseInt(parts[0]), CommonMethod::TryParseInt(parts[1]),
                       CommonMethod::TryParseInt(parts[2]));
}

// The form in which pools are stored: prop 5, count 2 and weight 10 give 5,2,10. The weight goes
// along because it falls with the draws.
QString WheelPoolItem::ToString() const { return Format("{0},{1},{2}", propID, propCount, weight); }

int WheelManager::UnlockLevel() {
  return ConstantData::Instance().GetFunctionUnlockLevel(static_cast<E_FunctionConfig>(kWheelFunction));
}

// A type other than HeadIconChip is looked up as a frame chip. Callers take zero or less as
// complete.
int WheelManager::MissingChips(int chipId, WheelBuyItemType type) {
  if (type == WheelBuyItemType::HeadIconChip) {
    return HeadIconManager::Instance().GetLackChipCount(CommonMethod::GetHeadIconIDByChipID(chipId));
  }
  return HeadFrameManager::Instance().GetLeftNumByFrameID(QString::number(CommonMethod::GetFrameIDByChipID(chipId)));
}

void WheelManager::Init() {
  // Free spins handed out as a prop, such as those that replace surplus chips in a box, arrive
  // through this owner and join the counter of spins earned by levels.
  DataManager::Player().SetItemOwner(
      PlayerData::ItemOwnerKind::FreeSpin, [](int id) { return id == kFreeSpinId; },
      [](int, int amount, PropFrom) { Instance().AddLevelFreeCount(amount); });
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, this, [this] {
    // The server time event may come again, and a second pass would add the FinishLevel listener
    // once more. The flag is set before RefreshWheelData, which returns early without it.
    if (mInited) return;
    mInited = true;
    RefreshWheelData();
    EventDispatcher::AddEventListener(EventKey::FinishLevel, this, &WheelManager::OnLevelFinish);
    EventDispatcher::TriggerEvent(EventKey::E_WheelInitFinish);
  });
}

bool WheelManager::IsOpenStage() const {
  return mCurrentWheelConfig && mCurrentWheelStage == WheelStage::Open &&
         DataManager::Player().CurrentLevel >= UnlockLevel();
}

bool WheelManager::IsBuyHeadFrameChipStage() const {
  return mCurrentWheelConfig && mCurrentWheelStage == WheelStage::BuyChip &&
         DataManager::Player().CurrentLevel >= UnlockLevel();
}

bool WheelManager::AutoShowBeginPage() const {
  return IsOpenStage() && Store().GetInt(kBeginShown) != mCurrentWheelConfig->Id;
}

bool WheelManager::AutoShowBuyPage() const {
  return IsBuyHeadFrameChipStage() && Store().GetInt(kBuyShown) != mCurrentWheelConfig->Id;
}

bool WheelManager::ChipCollected() { return Store().GetBool(kChipCollected); }

QDateTime WheelManager::FinishTime() const {
  if (mCurrentWheelStage != WheelStage::Open || !mCurrentWheelConfig) return GameManager::Zero();
  return ReadTime(mCurrentWheelConfig->endTime);
}

// True from the next server day on. The 1970 date given to a new event makes its first daily spin
// due at once.
bool WheelManager::TodayFirstTimeFree() const { return LastDailyFreeSpinDate.daysTo(ServerDate()) >= 1; }

// An event runs from its start time up to, but not including, its end time, and the first row that
// fits wins. Failing that, the event stored last can be offered for buying chips while fewer than
// buyLimitTime hours have passed: with 24, an end 23.5 hours ago still counts and one exactly 24
// hours ago does not.
void WheelManager::GetCurrentWheelConfig() {
  const QDateTime now = GameManager::Instance().ServerTime();
  mCurrentWheelConfig.reset();
  for (const WheelConfig& row : Store().SelectConfigArrayT<WheelConfig>({{"Id", ">", 0}})) {
    if (ReadTime(row.startTime) <= now && now < ReadTime(row.endTime)) {
      mCurrentWheelConfig = row;
      mCurrentWheelStage = WheelStage::Open;
      return;
    }
  }
  // Set ahead of the checks below, since a return from one of them must leave the event closed.
  mCurrentWheelStage = WheelStage::Closed;
  const int stored = Store().GetInt(kCurrentId);
  if (stored == 0) return;
  const std::optional<WheelConfig> row = Store().SelectConfigById<WheelConfig>(stored);
  if (!row) return;
  if (row->buyItemType == 0 || row->buyItemType == 1) {
    if (MissingChips(row->buyItemID, static_cast<WheelBuyItemType>(row->buyItemType)) <= 0) return;
  }
  const double hours = static_cast<double>(ReadTime(row->endTime).secsTo(now)) / 3600.0;
  if (hours >= row->buyLimitTime) return;
  mCurrentWheelConfig = row;
  mCurrentWheelStage = WheelStage::BuyChip;
}

void WheelManager::RefreshWheelData() {
  if (!mInited) return;
  GetCurrentWheelConfig();
  if (mCurrentWheelStage != WheelStage::Open) return;
  // The reset must come before the load, and LoadRecordedData before LoadRewardBoxItems, which
  // marks the boxes by the claimed indexes.
  if (mCurrentWheelConfig->Id != Store().GetInt(kCurrentId)) StartNewActivity();
  LoadRecordedData();
  LoadRewardBoxItems();
  LoadShowItems();
}

void WheelManager::StartNewActivity() {
  const WheelConfig& row = *mCurrentWheelConfig;
  // Taken once, at the start of the event: if the item is complete by then, its chips are replaced
  // in slots, pools and boxes. An item completed later keeps its chips there, and
  // UIWheel::SpinTask turns the wheel again when one is drawn.
  Store().SetBool(kChipCollected, MissingChips(row.buyItemID, ChipType()) <= 0);
  Store().SetInt(kCurrentId, row.Id);
  Store().SetString(kClaimed, {});
  Store().SetString(kFreePool, row.freePoolItems);
  Store().SetString(kCoinPool, row.coinPoolItems);
  Store().SetString(kWelfarePool, row.welfarePoolItems);
  for (const char* key : {kRemainFree, kPassed, kFreeTimes, kCoinTimes, kProgress}) Store().SetInt(key, 0);
  Store().SetString(kDailyDate, QDate(1970, 1, 1).toString(kDateFormat));
}

void WheelManager::LoadRecordedData() {
  RewardBoxClaimedIndex.clear();
  const QString claimed = Store().GetString(kClaimed);
  // Splitting an empty text gives one empty piece, which would be taken for the index of a claimed
  // box.
  if (!claimed.isEmpty()) {
    for (const QString& piece : claimed.split('&')) RewardBoxClaimedIndex.push_back(CommonMethod::TryParseInt(piece));
  }
  FreePoolItems = ParseWheelPoolItems(Store().GetString(kFreePool), '&');
  CoinPoolItems = ParseWheelPoolItems(Store().GetString(kCoinPool), '&');
  WelfarePoolItems = ParseWheelPoolItems(Store().GetString(kWelfarePool), '&');
  RemainLevelFreeCount = Store().GetInt(kRemainFree);
  CurrentPassedLevelCount = Store().GetInt(kPassed);
  CurrentTakeFreePoolTimes = Store().GetInt(kFreeTimes);
  CurrentTakeCoinPoolTimes = Store().GetInt(kCoinTimes);
  RewardBoxesCurrentProgress = Store().GetInt(kProgress);
  LastDailyFreeSpinDate = QDate::fromString(Store().GetString(kDailyDate), kDateFormat);
  // QDate::daysTo gives 0 for an invalid date, and the daily spin would then not come due.
  if (!LastDailyFreeSpinDate.isValid()) LastDailyFreeSpinDate = QDate(1970, 1, 1);
}

void WheelManager::LoadRewardBoxItems() {
  RewardBoxes.clear();
  const WheelConfig& row = *mCurrentWheelConfig;
  const QStringList thresholds = row.giftCount.split('&');
  const QStringList groups = (ChipCollected() ? row.replaceGiftItems : row.giftItems).split('_');
  // Thresholds and reward groups pair up by position, so 5&10 needs two groups. On a mismatch no
  // box is made and RewardBoxMaxCondition keeps its earlier value.
  if (thresholds.size() != groups.size()) {
    Log::Error("WheelManager.LoadGiftItems: config wrong!");
    return;
  }
  for (int i = 0; i < thresholds.size(); ++i) {
    const bool claimed = std::ranges::find(RewardBoxClaimedIndex, i) != RewardBoxClaimedIndex.end();
    RewardBoxes.emplace_back(i, CommonMethod::TryParseInt(thresholds[i]), CommonMethod::ParsePropListString(groups[i]),
                             claimed);
  }
  // The last threshold stands for the end of the track, so the row must list them in rising order.
  // QString::split returns at least one piece, so there is a last box.
  RewardBoxMaxCondition = RewardBoxes.back().condition;
}

void WheelManager::LoadShowItems() {
  ShowItems = CommonMethod::ParsePropListString(mCurrentWheelConfig->showItems);
  if (!ChipCollected()) return;
  const QStringList replace = ReplaceItem().split(',');
  if (replace.size() < 2) return;
  for (PropLocalData& slot : ShowItems) {
    // The same replacement as in ParseWheelPoolItems, so that a drawn prize still finds its slot
    // through UIWheelPropItem::IsMatch.
    if (slot.Id == ChipID()) slot = {CommonMethod::TryParseInt(replace[0]), CommonMethod::TryParseInt(replace[1])};
  }
}

std::vector<WheelPoolItem> WheelManager::ParseWheelPoolItems(const QString& text, QChar separator) const {
  std::vector<WheelPoolItem> items;
  if (text.isEmpty()) return items;
  for (const QString& piece : text.split(separator)) {
    std::optional<WheelPoolItem> item = WheelPoolItem::Parse(piece);
    if (!item) continue;
    if (item->propID == ChipID() && ChipCollected()) {
      if (std::optional<WheelPoolItem> replacement = WheelPoolItem::Parse(ReplaceItem())) items.push_back(*replacement);
    } else {
      items.push_back(*item);
    }
  }
  return items;
}

QString WheelManager::WheelPoolItemsToString(const std::vector<WheelPoolItem>& items, QChar separator) {
  QStringList texts;
  for (const WheelPoolItem& item : items) texts << item.ToString();
  return texts.join(separator);
}

// A weight is both a chance and a stock. Weights 3 and 1 make a total of 4; once the first item is
// drawn they are 2 and 1. The returned copy carries the lowered weight.
std::optional<WheelPoolItem> WheelManager::TakePool(std::vector<WheelPoolItem>& pool) {
  int total = 0;
  for (const WheelPoolItem& item : pool) total += item.weight;
  const int r = total > 0 ? Random::Range(0, total) : 0;
  const auto drawn = Random::IndexByWeight(pool, [](const WheelPoolItem& item) { return item.weight; }, r);
  if (!drawn) {
    Log::Error("Unexpected!");
    return std::nullopt;
  }
  WheelPoolItem& item = pool[*drawn];
  --item.weight;
  return item;
}

std::optional<WheelPoolItem> WheelManager::Take(Pool which) {
  lastPool_ = which;
  std::vector<WheelPoolItem>& pool =
      which == Pool::Free ? FreePoolItems : (which == Pool::Coin ? CoinPoolItems : WelfarePoolItems);
  const char* key = which == Pool::Free ? kFreePool : (which == Pool::Coin ? kCoinPool : kWelfarePool);
  int total = 0;
  for (const WheelPoolItem& item : pool) total += item.weight;
  // Refilled from the config once the weights are used up, so a prize of weight 3 comes three
  // times before its pool starts over. What is left is stored after the draw, and a restart goes
  // on from there.
  if (total == 0) {
    const WheelConfig& row = *mCurrentWheelConfig;
    pool = ParseWheelPoolItems(
        which == Pool::Free ? row.freePoolItems : (which == Pool::Coin ? row.coinPoolItems : row.welfarePoolItems),
        '&');
  }
  std::optional<WheelPoolItem> prize = TakePool(pool);
  Store().SetString(key, WheelPoolItemsToString(pool, '&'));
  return prize;
}

std::optional<WheelPoolItem> WheelManager::Spin(bool isFree, bool isRespin) {
  if (!IsOpenStage()) return std::nullopt;
  // A respin replaces a prize that could not be paid. It is no new spin: no coins, no track progress. A coin respin
  // is a coin draw like any other and counts towards the welfare draw; a free one takes no further free spin and
  // draws again from the pool of the spin it replaces.
  if (isRespin && isFree) return Take(lastPool_);
  if (!isRespin) {
    // OnclickCoinButton has already taken the coins; here their use is just reported.
    if (!isFree) BQAnalyReport::PutCoinConsumeNew("Wheel", WheelPrice());
    Store().SetInt(kProgress, ++RewardBoxesCurrentProgress);
  }
  if (!isFree) {
    // With a limit of 9, nine coin draws raise the counter to 9, and the tenth comes from the
    // welfare pool and brings it back to 0. The free draws below follow the same pattern with
    // their own counter.
    if (CurrentTakeCoinPoolTimes < COIN_POOL_TIME_TO_WELFARE_POOL) {
      Store().SetInt(kCoinTimes, ++CurrentTakeCoinPoolTimes);
      return Take(Pool::Coin);
    }
    CurrentTakeCoinPoolTimes -= COIN_POOL_TIME_TO_WELFARE_POOL;
    Store().SetInt(kCoinTimes, CurrentTakeCoinPoolTimes);
    return Take(Pool::Welfare);
  }
  // The daily spin goes before those earned by levels and leaves both free counters as they were.
  if (TodayFirstTimeFree()) {
    LastDailyFreeSpinDate = ServerDate();
    Store().SetString(kDailyDate, LastDailyFreeSpinDate.toString(kDateFormat));
    return Take(Pool::Welfare);
  }
  // The count is not tested here: the caller must have made sure of a free spin, as
  // OnclickFreeButton does.
  Store().SetInt(kRemainFree, --RemainLevelFreeCount);
  if (CurrentTakeFreePoolTimes < FREE_POOL_TIME_TO_WELFARE_POOL) {
    Store().SetInt(kFreeTimes, ++CurrentTakeFreePoolTimes);
    return Take(Pool::Free);
  }
  CurrentTakeFreePoolTimes -= FREE_POOL_TIME_TO_WELFARE_POOL;
  Store().SetInt(kFreeTimes, CurrentTakeFreePoolTimes);
  return Take(Pool::Welfare);
}

void WheelManager::CountLevelStep() {
  // With 5 levels to a free spin, a step from 4 reaches 5, goes back to 0 and adds one spin.
  if (++CurrentPassedLevelCount >= LevelCountToFree()) {
    CurrentPassedLevelCount -= LevelCountToFree();
    Store().SetInt(kRemainFree, ++RemainLevelFreeCount);
  }
  Store().SetInt(kPassed, CurrentPassedLevelCount);
}

void WheelManager::OnLevelFinish(const FinishLevelParam& /*param*/) {
  if (!IsOpenStage()) return;
  const LevelMode mode = CommonMethod::GetCurrentPlayLevelMode();
  if (mode == LevelMode::Main || mode == LevelMode::Master) CountLevelStep();
}

void WheelManager::AdToAddRemainLevelFreeCount() { CountLevelStep(); }

void WheelManager::ClaimBox(int index) {
  if (std::ranges::find(RewardBoxClaimedIndex, index) != RewardBoxClaimedIndex.end()) {
    Log::Error(Format("Box {0}already claimed!", index));
    return;
  }
  RewardBoxClaimedIndex.push_back(index);
  // The loaded box is marked too, so that the next opening of the page gets it as claimed without
  // a refresh.
  for (UIProgressRewardsBoxParam& box : RewardBoxes) {
    if (box.index == index) box.claimed = true;
  }
  QStringList texts;
  for (const int claimed : RewardBoxClaimedIndex) texts << QString::number(claimed);
  Store().SetString(kClaimed, texts.join('&'));
}

void WheelManager::AddLevelFreeCount(int count) {
  RemainLevelFreeCount += count;
  Store().SetInt(kRemainFree, RemainLevelFreeCount);
}

void WheelManager::BeginPageShown() { Store().SetInt(kBeginShown, Store().GetInt(kCurrentId)); }

void WheelManager::BuyPageShowFinish(bool bought) {
  // Recorded whether or not the player bought, which stops the page from being offered by itself
  // again. After a refusal the stage stays, and the entry button still leads to the offer.
  Store().SetInt(kBuyShown, Store().GetInt(kCurrentId));
  if (bought) mCurrentWheelStage = WheelStage::Closed;
}

std::vector<WheelConfig> WheelManager::GetOldWheelConfig() {
  const QDateTime now = GameManager::Instance().ServerTime();
  std::vector<WheelConfig> ended;
  for (WheelConfig& row : Store().SelectConfigArrayT<WheelConfig>({{"Id", ">", 0}})) {
    // An end time equal to now counts as ended, in step with GetCurrentWheelConfig, so a row is
    // not both running and old.
    if (ReadTime(row.endTime) <= now) ended.push_back(std::move(row));
  }
  return ended;
}

}  // namespace zg
