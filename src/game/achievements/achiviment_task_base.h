#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

#include "game/achievements/model/achiviment_condition.h"
#include "game/achievements/model/achiviment_record.h"
#include "game/achievements/model/achiviment_types.h"
#include "game/data/config/achievement_tables.h"
#include "game/data/player/prop_local_data.h"
#include "game/data/records/medal_owned.h"

namespace zg {

/// One mission of the player: its row, its stored progress and one condition for each column that it sets.
///
/// Stages complete when all conditions reach their targets and are claimed one at a time, oldest first. Building a
/// task throws std::runtime_error when its row does not read; the manager logs that and leaves the row out.
class AchivimentTaskBase {
 public:
  /// The countdown of a mission without an end.
  static constexpr qint64 kNoEnd = std::numeric_limits<qint64>::max();

  virtual ~AchivimentTaskBase() = default;
  AchivimentTaskBase(const AchivimentTaskBase&) = delete;
  AchivimentTaskBase& operator=(const AchivimentTaskBase&) = delete;

  static TaskType GetTaskType(const AchievementConfig& config);
  /// The task of the row's kind; null for `Task_Unknow`. Throws when the row does not read.
  static std::unique_ptr<AchivimentTaskBase> Create(const AchievementConfig& config, PlayerAchivimentRecord record);

  [[nodiscard]] int Id() const { return config_.Id; }
  [[nodiscard]] const AchievementConfig& Config() const { return config_; }
  [[nodiscard]] PlayerAchivimentRecord& Progress() { return record_; }
  [[nodiscard]] const PlayerAchivimentRecord& Progress() const { return record_; }
  [[nodiscard]] TaskType taskType() const { return taskType_; }
  [[nodiscard]] bool IsBounsValid() const { return isBounsValid_; }
  [[nodiscard]] int CurStage() const { return record_.CurPhase(); }
  [[nodiscard]] int TotalStage() const { return totalStage_; }
  [[nodiscard]] bool IsEndless() const;

  [[nodiscard]] virtual QString GetTaskDesc(const QString& param = {}, int stage = -1) const;
  [[nodiscard]] QString GetTaskConditionStr() const { return conditionDesc_; }
  /// One entry for each condition, in their order: current value and the current stage's target.
  [[nodiscard]] const std::vector<AchivimentProgress>& GetProgress() const;
  /// The last condition's progress within a stage: full for past stages, nothing for later ones.
  [[nodiscard]] const std::vector<AchivimentProgress>& GetProgressInStage(int stage) const;
  /// Throws when a condition's stages do not match the mission's.
  virtual void OnCreateSuccess();

  [[nodiscard]] bool IsHaveUnclaimReward() const { return record_.CompleteNum() - record_.RewardedNum() > 0; }
  [[nodiscard]] bool IsHaveUnclaimRewardInStage(int stage) const {
    return record_.RewardedNum() <= stage && stage < record_.CompleteNum();
  }
  [[nodiscard]] bool IsRewardedInStage(int stage) const { return stage >= 0 && stage < record_.RewardedNum(); }
  [[nodiscard]] int GetUnClaimRewardIndex() const;
  [[nodiscard]] int GetUnclaimRewardCount() const;
  /// True once a timed mission's stage has run out; marks the record for good.
  virtual bool CheckOutDate() { return false; }
  [[nodiscard]] virtual bool IsFinished() const { return record_.CompleteNum() >= totalStage_; }
  /// Claims the oldest unclaimed stage: its medals and props. Its index, or -1 when none was due.
  int DoReward();
  [[nodiscard]] virtual bool IsTimeLimit() const { return false; }
  /// Seconds left in the current stage; `kNoEnd` for missions without an end.
  [[nodiscard]] virtual qint64 GetCountDown() const { return kNoEnd; }
  [[nodiscard]] virtual int GetMedalCountInStage(int stage) const;
  [[nodiscard]] int GetMedalRewardId() const { return config_.BadgeReward; }
  [[nodiscard]] int GetChestRewardId() const { return config_.keyReward; }
  [[nodiscard]] virtual int GetMedalCountAllStage() const;
  [[nodiscard]] std::vector<PropLocalData> GetRewardListInStage(int stage) const;
  [[nodiscard]] bool HaveCondition(AchivimentConditionType type) const;
  [[nodiscard]] std::vector<AchivimentConditionType> ConditionTypes() const;

  /// Counts one event into the condition of that type.
  void CheckCondition(AchivimentConditionType type, const AchivimentCheckArgument& argument);

 protected:
  AchivimentTaskBase(const AchievementConfig& config, PlayerAchivimentRecord record, TaskType type);
  void AddConditions();
  virtual void DoComplete();
  virtual MedalOwned DoRewardMedal(int stage);
  virtual void LoadNextStage();
  [[nodiscard]] virtual bool IsHaveNextStage() const { return CurStage() < totalStage_ - 1; }
  [[nodiscard]] virtual bool IsNeedUpdatePhase() const { return true; }
  void CheckAllFinished();
  void FireProgress(float last, float now, const QString& word);
  void UploadOnProgressChanged();
  [[nodiscard]] AchivimentCondition* FirstCondition() const;

  AchievementConfig config_;
  PlayerAchivimentRecord record_;
  TaskType taskType_;
  int totalStage_ = 1;
  bool isBounsValid_ = true;
  bool immediateUpload_ = false;
  QString taskDesc_;
  QString conditionDesc_;
  std::vector<std::unique_ptr<AchivimentCondition>> conditions_;
  std::vector<std::vector<PropLocalData>> allStageRewardList_;
  std::vector<int> medalRewardCountList_;
  std::vector<int> progessPrompPos_;
  mutable std::vector<AchivimentProgress> progresses_;
};

}  // namespace zg
