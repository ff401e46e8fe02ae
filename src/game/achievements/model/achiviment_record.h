#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "game/data/records/player_achiviment_data.h"

namespace zg {

struct AchivimentProgressSyncData;

/// The counting columns of a progress record, in the order of its cloud form.
enum class CountColumn {
  InitialLetter,
  IncludeLetter,
  Lenth,
  SpecificDaily,
  Reverse,
  Horizon,
  Bouns,
  Valide,
  ZeroFault,
  UsedProp,
  TournamentRank,
  TournamentScore,
  NewLevel,
  BounsLevel,
};
inline constexpr int kCountColumns = 14;

/// The stored progress of one mission: its stage, the counts of every stage reached, and how many stages are
/// completed and claimed. Every change writes the whole row at once.
///
/// A count text holds one number for each stage from 0 to `CurPhase`, joined by ";". Texts that are short or hold
/// something other than numbers read as zeros where they fall short.
class PlayerAchivimentRecord {
 public:
  /// For rows read from the database; `ParseData` follows.
  PlayerAchivimentRecord() = default;
  explicit PlayerAchivimentRecord(const PlayerAchivimentData& row);
  /// A new record, created now.
  static PlayerAchivimentRecord New(int id);
  /// A record from the cloud copy, which holds no creation time: its stage counts as begun now.
  static PlayerAchivimentRecord Restore(int id, const QString& finishedFlag, const QString& completeTime, int loginDays,
                                        int stage, int completeNum, int rewardedNum);

  [[nodiscard]] const PlayerAchivimentData& Row() const { return row_; }
  [[nodiscard]] int Id() const { return row_.AchivimentId; }
  [[nodiscard]] int CurPhase() const { return row_.CurPhase; }
  [[nodiscard]] int CompleteNum() const { return row_.CompleteNum; }
  [[nodiscard]] int RewardedNum() const { return row_.RewardedNum; }
  [[nodiscard]] int LoginDays() const { return row_.LoginDays; }
  [[nodiscard]] bool IsOutDate() const { return row_.IsOutDate; }
  [[nodiscard]] const QString& CompleteTime() const { return row_.CompleteTime; }
  [[nodiscard]] const QString& CreateTick() const { return row_.CreateTick; }
  [[nodiscard]] const QString& FinishedFlag() const { return row_.FinishedFlag; }

  void ParseData();
  /// Turns the per-stage flags of old records into the two numbers.
  void CheckUpdate();
  void UpdateStage();
  void UpdateLoginDays();
  void UpdateValue(int completeNum, int rewardNum, const QString& completeTime, int loginDays);
  void DoComplete(int num);
  void DoReward();
  void SetOutDate();

  /// Adds one to the current stage's count.
  void AddCount(CountColumn column);
  /// Sets the current stage's count; the rank is kept, not added up.
  void SetCount(CountColumn column, int value);
  [[nodiscard]] const std::vector<int>& Counts(CountColumn column) const;
  /// The current stage's count.
  [[nodiscard]] int CurrentCount(CountColumn column) const;

  /// The 14 count texts joined by "&".
  [[nodiscard]] QString ConditionToString() const;
  /// Sets the count texts from the cloud's pieces; missing ones become zeros. Stores nothing.
  void SetConditionString(const QStringList& texts);

  /// The record as the cloud copy keeps it.
  [[nodiscard]] AchivimentProgressSyncData ToSyncData() const;

  /// Writes the row, adding it when it is new.
  void Store() const;

 private:
  QString& Text(CountColumn column);
  [[nodiscard]] const QString& Text(CountColumn column) const;
  [[nodiscard]] QString FormatList(const std::vector<int>& list) const;
  void EnterNewStage();
  void WriteCounts(CountColumn column);

  PlayerAchivimentData row_;
  std::array<std::vector<int>, kCountColumns> lists_;
};

}  // namespace zg
