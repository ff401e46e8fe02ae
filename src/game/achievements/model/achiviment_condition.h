#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "game/achievements/model/achiviment_record.h"
#include "game/achievements/model/achiviment_types.h"

namespace zg {

class AchivimentTaskBase;
struct AchievementConfig;

/// One countable requirement of a mission, with a target for each stage, read from one column of its row.
///
/// The seventeen kinds differ only in how a stage is written, which events pass their gate and which count they
/// keep, so they are one class driven by the kind. The open-ended kinds (login days, endless wins, endless entries)
/// keep no stages: their target is the task's next reward position, and they count in the record's `LoginDays`.
class AchivimentCondition {
 public:
  /// Throws std::runtime_error when the column does not read.
  AchivimentCondition(AchivimentTaskBase& task, AchivimentConditionType type, const QString& column);

  /// The column of a row that holds a condition of that type.
  static const QString& ColumnText(const AchievementConfig& config, AchivimentConditionType type);
  [[nodiscard]] static bool IsOpenEnded(AchivimentConditionType type);

  [[nodiscard]] AchivimentConditionType Type() const { return type_; }
  [[nodiscard]] bool IsFinished() const { return finished_; }
  void SetFinished(bool finished) { finished_ = finished; }

  [[nodiscard]] int GetStageCount() const;
  /// Only the open-ended kinds keep it.
  void SetTargetValue(int value);
  [[nodiscard]] int TargetValue() const;
  [[nodiscard]] int TargetValueInStage(int stage) const;
  [[nodiscard]] int CurValue() const;
  /// Counts the event when it passes the gate; true when the current stage's target is reached.
  bool CheckFinished(const AchivimentCheckArgument& argument);
  /// The texts for the placeholders of the mission's description.
  [[nodiscard]] QStringList GetRuleDetails(int stage) const;

 private:
  [[nodiscard]] PlayerAchivimentRecord& Record() const;
  [[nodiscard]] int CurStage() const;
  /// The stage itself, or the current one when it lies outside the list.
  [[nodiscard]] std::size_t StageOrCurrent(int stage) const;
  [[nodiscard]] bool PassesBonusRule(const AchivimentCheckArgument& argument) const;
  [[nodiscard]] bool Gate(const AchivimentCheckArgument& argument) const;
  [[nodiscard]] std::optional<CountColumn> Counter() const;

  AchivimentTaskBase& task_;
  AchivimentConditionType type_;
  bool finished_ = false;
  std::vector<int> targets_;
  QStringList letters_;                          ///< initial and included letters, per stage
  std::vector<int> params_;                      ///< word length, level type or extra-word minimum, per stage
  std::vector<std::pair<QDate, QDate>> ranges_;  ///< daily-puzzle days, per stage
  int rewardDay_ = 0;                            ///< open-ended kinds: the next reward position
};

}  // namespace zg
