#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/data/player/prop_from.h"
#include "game/data/player/prop_ids.h"
#include "game/data/player/prop_local_data.h"
#include "game/data/sync_base.h"

namespace zg {

class DataManager;

/// The player's progress and wallet: the one record `DataManager::Player()`. Every operation has stored its change by
/// the time it returns. Read the columns freely, but change them only through the operations.
class PlayerData : public SyncBase {
 public:
  using Wallet = std::map<int, PropLocalData>;
  /// Key-value key: every main level is finished.
  static constexpr auto kFinishAllLevelsKey = "FinishAllLevels";
  /// Preference key: the main levels finished, each counted once.
  static constexpr auto kCompleteNormalTotalKey = "CompleteNormalTotal";
  using CountChanged = std::function<void(int oldCount, int newCount)>;

  ZG_RECORD(PlayerData);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, CurrentLevel);  ///< The newest main level not yet passed, or the last one once all are.
  ZG_COLUMN(int, ExtraRewardId);
  ZG_COLUMN(int, ExtraWordCount);
  ZG_COLUMN(QString, ExtraWord);
  ZG_COLUMN(QString, DailyExtraWords);
  ZG_COLUMN(int, EndlessLevelIndex);  ///< Endless levels finished.

  /// Every shipped main level is passed.
  bool AllCommonLevelFinish = false;
  /// The level being played. Whoever starts a level sets it; it is not stored.
  int PlayLevel = 0;

  /// For a record loaded from the database. Moves on to the next level if one has arrived since the last was passed.
  void InitPlayerData(DataManager& dataMgr, Wallet props);
  /// For a first run.
  void InitPlayerData(DataManager& dataMgr, int level, int extraRewardId, int extraWordCount, Wallet props);

  void OnSyncOne(int index, const QVariant& value) override;
  [[nodiscard]] QString ToString() const;

  // The wallet

  [[nodiscard]] int GetPropCount(int propId) const;
  [[nodiscard]] int GetBalance() const;
  [[nodiscard]] int GetBee() const;
  [[nodiscard]] int GetFrameGold() const;

  /// Credits any item, or debits it with a negative amount. Items that a feature owns (medals, chips, free spins) go
  /// to it, and time-limited props (whose amount is minutes) to their manager. Without `refreshPropCount` no watcher is
  /// told and the count may drop below 0.
  void AddProp(int propId, int amount, PropFrom from, bool reportReward = true, bool refreshGoldCount = true,
               bool refreshPropCount = true);
  /// One report covers the whole list.
  void AddProps(const std::vector<PropLocalData>& props, PropFrom from, bool reportReward = true,
                bool refreshGoldCount = true);
  void CreditBalance(int amount, PropFrom from, bool refreshGoldCount = true);
  /// Sets a count from the cloud copy.
  void SyncPropFromFirebase(int propId, int count);

  /// False, with nothing changed, when the wallet holds too little.
  bool UseProp(int propId, int amount);
  /// Opens the shop when the coins run short.
  bool DebitBalance(int amount);
  bool DebitBalanceFrameGold(int amount);
  /// Raises `BeesUsed` even when there were too few bees, so that the use is reported.
  void UseBeeProp(int amount);

  /// Watchers end with their owner.
  void RegisterPropCountChanged(int propId, Owner owner, CountChanged callback);
  void UnRegisterPropCountChanged(int propId, const Owner& owner);
  /// Calls every watcher with (0, count), so that the views redraw.
  void RefreshPropCount();

  // What the features that own something register at their Init.

  /// The features that own items, in the order in which they are asked.
  enum class ItemOwnerKind { Medal, HeadFrameChip, HeadIconChip, FreeSpin, Count };
  using OwnsItem = std::function<bool(int propId)>;
  using CreditItem = std::function<void(int propId, int amount, PropFrom from)>;
  /// An item that `owns` claims is credited by `credit` and never enters the wallet. The first owner to claim it, in
  /// the order of the kinds, takes it; a kind registered again replaces its owner.
  void SetItemOwner(ItemOwnerKind kind, OwnsItem owns, CreditItem credit);
  using CloudUpload = std::function<void(const QString& field, int value)>;
  /// Sends a field of the cloud copy: the level, the endless index, the counts of the props that it keeps. What is
  /// noted before the cloud copy is ready waits for it, the last value of each field.
  void SetCloudUpload(CloudUpload upload);
  using RewardReport = std::function<void(const std::vector<PropLocalData>& credited)>;
  using RewardReporter = std::function<RewardReport(PropFrom from)>;
  /// Reports credits. It is asked before a credit, since a report notes the balances of that moment, and the report
  /// that it gives gets the items once they are credited. Without it nothing is reported.
  void SetRewardReporter(RewardReporter reporter);
  /// Opens the shop when a payment in coins falls short. Without it the shop page opens as it is.
  void SetCoinShop(std::function<void()> open);

  // Levels

  /// 0 before the first level is passed.
  [[nodiscard]] int GetMaxFinishedMainLevel() const;
  void CurrentLevelBegin() { ClearPreLevelExtraWord(); }
  /// Books the level being played as passed, whatever its kind: raises `EndlessLevelBooked` for an endless level,
  /// moves a new main level on, and then raises `LevelBooked`.
  void CurrentLevelFinished();
  void UpdateCurrentLevel();
  /// Makes `level` the newest main level. A number below the first level's id counts from that id.
  void SkipLevel(int level, bool skipByRemoteData, bool skipByCompensate);
  void SetEndlessLevelIndex(int index, bool sync);
  void AddEndlessLevelIndex() { SetEndlessLevelIndex(EndlessLevelIndex + 1, true); }

  // Extra words. New main and endless levels share one list, daily levels have another, and the list of a replayed
  // level is not stored. Operations that name no list take that of the level being played.

  [[nodiscard]] QStringList GetExtraWord() const;
  [[nodiscard]] QStringList GetNewLevelExtraWord() const;
  [[nodiscard]] QStringList GetDailyLevelExtraWord() const;
  [[nodiscard]] QStringList GetPreLevelExtraWord() const;
  /// In a new main or endless level, all that were ever found in such levels; else those of this level.
  [[nodiscard]] int GetExtraWordTotalCount() const;
  void AddExtraWord(const QString& word);
  void ClearExtraWord();
  void ClearNewLevelExtraWord();
  void ClearDailyLevelExtraWord();
  void ClearPreLevelExtraWord() { preLevelExtraWord_.clear(); }
  void SetExtraRewardId(int id);

 private:
  struct CountWatcher {
    int propId;
    Owner owner;
    CountChanged callback;
  };

  struct ItemOwner {
    OwnsItem owns;
    CreditItem credit;
  };

  /// False for an item that is credited here.
  [[nodiscard]] bool HandToOwner(int propId, int amount, PropFrom from) const;
  void UploadToCloud(const QString& field, int value);
  void UploadCount(int propId, int count);
  [[nodiscard]] RewardReport StartReport(PropFrom from) const;
  void SetPropCount(int propId, int count);
  void NotifyWatchers(int propId, int oldCount, int newCount) const;
  [[nodiscard]] bool HasLevel(qint64 id) const;
  void SetProgress(int level, bool allFinished);
  bool StoreRow();
  void StoreWallet() const;

  DataManager* dataMgr_ = nullptr;
  QString preLevelExtraWord_;
  Wallet wallet_;
  std::vector<CountWatcher> watchers_;
  std::array<ItemOwner, static_cast<std::size_t>(ItemOwnerKind::Count)> itemOwners_;
  CloudUpload cloudUpload_;
  std::vector<std::pair<QString, int>> waitingUploads_;
  RewardReporter rewardReporter_;
  std::function<void()> coinShop_;
};

}  // namespace zg
