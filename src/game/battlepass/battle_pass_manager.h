#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/battle_pass_tables.h"
#include "game/data/config_data.h"

namespace zg {

struct FinishLevelParam;

/// What a daily right of the pass was spent on.
enum class BattlePassConsume { E_UnKnown = 0, E_Shop = 1, E_Ad = 2 };

enum class BattlePassJoinState { E_UnKnown = 0, E_Joined = 1, E_NotJoined = 2 };
enum class BattlePassBattleState { E_UnKnown = 0, E_Gaming = 1, E_NotGaming = 2 };
enum class BattlePassBuyState { E_UnKnown = 0, E_Buyed = 1, E_NotBuy = 2 };

/// The player's pass as the preference store keeps it.
struct BattlePassArchiveCache {
  int joinState = 0;
  int joinedChapterId = 0;
  int joinedLevelNum = 0;
  QString joinedTagId = "1001";
  int buyState = 0;
  QStringList buyDateList;
  std::map<QString, int> watchDateAndCounDic;
  std::vector<bool> freeItemIsUnlockStateList;
  std::vector<bool> freeItemHasClaimStateList;
  std::vector<bool> payItemIsUnlockStateList;
  std::vector<bool> payItemHasClaimStateList;
  QString completeNewLevelNumAfterEnterBattlepass;
};

/// The battle pass: a season that the player joins, whose new levels unlock the tiers of a free and a paid track.
/// A bought pass also gives a shop coin bonus and better-paid videos every day of the season.
class BattlePassManager : public Singleton<BattlePassManager> {
 public:
  static constexpr auto kArchiveKey = "BattlePassArchiveCache";
  static constexpr int kFirstLevel = ConfigData::NORAML_GAME_START_ID;

  void Init();
  void InitData();
  /// The season's pass has loaded, so its entry can show.
  [[nodiscard]] bool IsInitSucess() const { return initSucess_; }

  // The season
  [[nodiscard]] BattlePassBattleState GetBattleState() const;
  [[nodiscard]] int GetNowChapterId() const;
  [[nodiscard]] bool IsNeedInspectTicket() const;
  [[nodiscard]] bool IsCanJoinNowGame() const;
  [[nodiscard]] bool IsShowIcon() const;
  /// A season waits to be joined; the pass page then plays its entry once.
  [[nodiscard]] bool IsShowBeginPage();
  [[nodiscard]] QDateTime EndTime() const;
  [[nodiscard]] bool HasRedPoint() const;
  [[nodiscard]] bool IsJoinedOpenSeason() const;

  // The tracks
  [[nodiscard]] std::optional<QStringList> FreeItemsList() const;
  [[nodiscard]] std::optional<QStringList> PayItemsList() const;
  [[nodiscard]] std::optional<std::vector<int>> LevelCountToRewardList() const;
  [[nodiscard]] std::optional<QString> ThemeId() const;
  [[nodiscard]] std::optional<QString> HeadFrameId() const;
  [[nodiscard]] std::optional<QString> HeadIconId() const;
  /// The item texts that stand in for the paid row's theme, frame and icon while the player owns them.
  [[nodiscard]] std::optional<QString> ThemeIdReplace() const;
  [[nodiscard]] std::optional<QString> HeadFrameIdReplace() const;
  [[nodiscard]] std::optional<QString> HeadIconIdReplace() const;
  [[nodiscard]] std::optional<QString> GetProductId() const;
  [[nodiscard]] bool IsBattlePassRewardClaimed(int rewardId) const;
  [[nodiscard]] QString BattlePassBgName() const;
  [[nodiscard]] int GetCompleteLevelTotalCount() const;

  // The daily rights of a bought pass
  /// A bought pass adds the extra coins of a shop product today.
  [[nodiscard]] bool HasShopDailyRight() const;
  /// A bought pass pays its own coin amount for a shop video today.
  [[nodiscard]] bool HasAdDailyRight() const;
  void ConsumeAdDailyRight();
  void ConsumeDailyRight(BattlePassConsume type);
  [[nodiscard]] int GetAdHasCompleteNum() const;
  [[nodiscard]] int BattlePassVideoCoins() const;
  [[nodiscard]] int BattlePassAdTargetNum() const;

  // Commands
  void Check();
  void JoinGameSetValue();
  void GameOverSetValue();
  void CheckLevelPass();
  void OnLevelSuccess(const FinishLevelParam& param);
  /// The pass is kept on the device only, so a cloud restore leaves it alone.
  void OnFirebaseSyncSuccess() {}
  /// Opens the paid track of the joined season.
  void SetBought();
  BattlePassArchiveCache SaveBattlePassArchiveCacheData();
  /// The tier text with every whole item `id,1` replaced: "11,1" is no part of "10011,1".
  static QString ReplaceItem(const QString& tier, const QString& id, const QString& replacement);

  int JoinedLevelNum = 0;
  std::vector<bool> FreeItemIsUnlockStateList;
  std::vector<bool> PayItemIsUnlockStateList;
  std::vector<bool> FreeItemHasClaimStateList;
  std::vector<bool> PayItemHasClaimStateList;
  BattlePassBuyState BuyState = BattlePassBuyState::E_UnKnown;
  bool IsNeedPlayAnimation = false;

 private:
  [[nodiscard]] std::optional<BattlePassConfig> Season(int id) const;
  [[nodiscard]] std::optional<BattlePassConfig> JoinedSeason() const;
  [[nodiscard]] const BattlePassRewardConfig* PaidRow() const;
  [[nodiscard]] bool HasDailyRightBase() const;
  [[nodiscard]] int TierCount() const;
  void PadFlags();

  std::vector<BattlePassConfig> battlePassConfigs_;
  std::vector<BattlePassRewardConfig> battlePassRewardConfigs_;
  BattlePassJoinState joinState_ = BattlePassJoinState::E_UnKnown;
  int joinedChapterId_ = 0;
  int points_ = 0;
  QString joinedTagId_ = "1001";
  QStringList buyDateList_;
  std::map<QString, int> watchDateAndCountDic_;
  bool initSucess_ = false;
};

}  // namespace zg
