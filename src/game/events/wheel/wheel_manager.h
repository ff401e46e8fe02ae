#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/event_tables.h"
#include "game/events/wheel/wheel_pool_item.h"

namespace zg {

struct FinishLevelParam;

enum class WheelStage { Open = 0, BuyChip = 1, Closed = 2 };
enum class WheelBuyItemType { HeadFrameChip = 0, HeadIconChip = 1 };

/// The lucky wheel: the current event and its stage, the three weighted pools drawn without replacement, the spin
/// counters and the reward track, all stored in the player's key-value store as they change.
class WheelManager : public Singleton<WheelManager> {
 public:
  static constexpr auto TIME_FORMAT = "yyyy/M/d HH:mm:ss";
  static constexpr int FREE_POOL_TIME_TO_WELFARE_POOL = 4;
  static constexpr int COIN_POOL_TIME_TO_WELFARE_POOL = 5;

  void Init();
  void RefreshWheelData();
  /// Every event that has ended, in table order.
  std::vector<WheelConfig> GetOldWheelConfig();
  /// The prize, or none outside the open stage. The caller has taken the coins of a coin spin.
  std::optional<WheelPoolItem> Spin(bool isFree, bool isRespin);
  /// One level step, for a rewarded video.
  void AdToAddRemainLevelFreeCount();
  void ClaimBox(int index);
  void AddLevelFreeCount(int count);
  void BeginPageShown();
  void BuyPageShowFinish(bool bought);

  static int UnlockLevel();
  [[nodiscard]] bool IsOpenStage() const;
  /// The wheel is running and the player has reached it.
  [[nodiscard]] bool IsOpen() const { return IsOpenStage(); }
  [[nodiscard]] bool IsBuyHeadFrameChipStage() const;
  [[nodiscard]] bool AutoShowBeginPage() const;
  [[nodiscard]] bool AutoShowBuyPage() const;
  [[nodiscard]] int WheelPrice() const { return mCurrentWheelConfig ? mCurrentWheelConfig->price : 0; }
  [[nodiscard]] int ChipID() const { return mCurrentWheelConfig ? mCurrentWheelConfig->buyItemID : -1; }
  [[nodiscard]] int ChipPrice() const { return mCurrentWheelConfig ? mCurrentWheelConfig->itemPrice : 0; }
  [[nodiscard]] WheelBuyItemType ChipType() const {
    return mCurrentWheelConfig ? static_cast<WheelBuyItemType>(mCurrentWheelConfig->buyItemType)
                               : WheelBuyItemType::HeadFrameChip;
  }
  [[nodiscard]] QString ReplaceItem() const {
    return mCurrentWheelConfig ? mCurrentWheelConfig->replaceItem : QString();
  }
  [[nodiscard]] int LevelCountToFree() const {
    return mCurrentWheelConfig ? mCurrentWheelConfig->levelCountToFree : 99;
  }
  [[nodiscard]] static bool ChipCollected();
  [[nodiscard]] QDateTime FinishTime() const;
  [[nodiscard]] bool TodayFirstTimeFree() const;
  [[nodiscard]] int FreeCount() const { return (TodayFirstTimeFree() ? 1 : 0) + RemainLevelFreeCount; }
  [[nodiscard]] WheelStage Stage() const { return mCurrentWheelStage; }
  [[nodiscard]] const WheelConfig* CurrentConfig() const {
    return mCurrentWheelConfig ? &*mCurrentWheelConfig : nullptr;
  }
  /// The chips still missing of the event's item; 0 or less once it is complete.
  [[nodiscard]] static int MissingChips(int chipId, WheelBuyItemType type);

  std::vector<UIProgressRewardsBoxParam> RewardBoxes;
  std::vector<int> RewardBoxClaimedIndex;
  int RewardBoxMaxCondition = 0;
  std::vector<PropLocalData> ShowItems;
  std::vector<WheelPoolItem> FreePoolItems;
  std::vector<WheelPoolItem> CoinPoolItems;
  std::vector<WheelPoolItem> WelfarePoolItems;
  int CurrentPassedLevelCount = 0;
  int CurrentTakeFreePoolTimes = 0;
  int CurrentTakeCoinPoolTimes = 0;
  int RewardBoxesCurrentProgress = 0;
  QDate LastDailyFreeSpinDate;
  int RemainLevelFreeCount = 0;

  std::vector<WheelPoolItem> ParseWheelPoolItems(const QString& text, QChar separator) const;
  static QString WheelPoolItemsToString(const std::vector<WheelPoolItem>& items, QChar separator);
  static std::optional<WheelPoolItem> TakePool(std::vector<WheelPoolItem>& pool);

 private:
  enum class Pool { Free, Coin, Welfare };

  void GetCurrentWheelConfig();
  void StartNewActivity();
  void LoadRecordedData();
  void LoadRewardBoxItems();
  void LoadShowItems();
  void OnLevelFinish(const FinishLevelParam& param);
  void CountLevelStep();
  std::optional<WheelPoolItem> Take(Pool pool);

  std::optional<WheelConfig> mCurrentWheelConfig;
  WheelStage mCurrentWheelStage = WheelStage::Closed;
  bool mInited = false;
  Pool lastPool_ = Pool::Welfare;
};

}  // namespace zg
