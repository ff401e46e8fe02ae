#pragma once

#include <QDateTime>
#include <vector>

#include "game/achievements/achiviment_task_base.h"

namespace zg {

/// A mission with a fixed number of stages, each with its own length, that runs out.
class AchivimentLimitTimeTask : public AchivimentTaskBase {
 public:
  AchivimentLimitTimeTask(const AchievementConfig& config, PlayerAchivimentRecord record);

  [[nodiscard]] QString GetTaskDesc(const QString& param, int stage) const override;
  bool CheckOutDate() override;
  [[nodiscard]] bool IsTimeLimit() const override { return true; }
  [[nodiscard]] qint64 GetCountDown() const override;
  /// The end of the current stage.
  [[nodiscard]] QDateTime EndTick() const;
  [[nodiscard]] const QDateTime& StartTick() const { return startTick_; }

 protected:
  void LoadNextStage() override;

 private:
  QDateTime startTick_;
  QDateTime endTick_;
  QStringList durationList_;
  std::vector<qint64> durationSeconds_;  ///< -1 for a stage that ends with the window
};

/// The reward positions of an open-ended mission: "[start,step,end]" groups, such as [1,1,3][5,5,20] for
/// 1, 2, 3, 5, 10, 15, 20.
class AchivimentEndlessTaskLogic {
 public:
  struct StageInfo {
    int start = 0;
    int step = 0;
    int end = 0;
  };
  /// Throws when the rule has no group or a group does not read.
  explicit AchivimentEndlessTaskLogic(const QString& rule);

  /// The positions up to `value`, in order.
  [[nodiscard]] std::vector<int> GetAllRawardPos(int value) const;
  /// The first position above `counter`; 0 when the rule has none.
  [[nodiscard]] int NextPos(int counter) const;
  /// The position at `index`, from 0; 0 outside.
  [[nodiscard]] int PosAt(int index) const;

 private:
  std::vector<StageInfo> listStage_;
};

/// A mission that never ends and pays one medal at each reward position of its rule: login days, endless levels
/// won, endless mode entered.
class AchivimentEndlessTask : public AchivimentTaskBase {
 public:
  AchivimentEndlessTask(const AchievementConfig& config, PlayerAchivimentRecord record, TaskType type);

  [[nodiscard]] QString GetTaskDesc(const QString& param, int stage) const override;
  void OnCreateSuccess() override;
  [[nodiscard]] bool IsFinished() const override { return false; }
  [[nodiscard]] int GetMedalCountInStage(int /*stage*/) const override { return 1; }
  [[nodiscard]] int GetMedalCountAllStage() const override { return std::numeric_limits<int>::max(); }

  [[nodiscard]] std::vector<int> GetAllRawardPos(int value) const { return logic_.GetAllRawardPos(value); }
  [[nodiscard]] int GetNextRewardPos() const { return logic_.NextPos(record_.LoginDays()); }
  [[nodiscard]] int GetMaxCompleteValue() const { return record_.LoginDays(); }
  [[nodiscard]] int GetFirstCanRewardPosAtNow() const;
  [[nodiscard]] int CalcRealProgressByRewardIndex(int index) const { return logic_.PosAt(index); }

 protected:
  void DoComplete() override;
  MedalOwned DoRewardMedal(int stage) override;
  void LoadNextStage() override;
  [[nodiscard]] bool IsHaveNextStage() const override { return true; }
  [[nodiscard]] bool IsNeedUpdatePhase() const override { return false; }

 private:
  void SetCurStage();
  static const QString& RuleOf(const AchievementConfig& config, TaskType type);

  AchivimentEndlessTaskLogic logic_;
  AchivimentConditionType keyConditionType_;
};

}  // namespace zg
