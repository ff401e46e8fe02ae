#pragma once

#include <optional>

#include "game/core/singleton.h"
#include "game/core/timer.h"
#include "game/data/config/achievement_tables.h"
#include "game/data/records/player_prop_task_data.h"

namespace zg {

/// The chain of prop tasks that a tournament starts: spend so many of a prop before one deadline, claim the stage's
/// reward, go on to the next stage. Its state is the one row of PlayerPropTaskData.
class PlayerPropTaskManager : public Singleton<PlayerPropTaskManager> {
 public:
  /// The function whose level unlocks the chain.
  static constexpr int kFunctionId = 13;

  void Init();
  static int UnlockLevel();
  [[nodiscard]] const PlayerPropTaskData& PropTaskData() const { return data_; }
  /// A chain runs: its deadline lies ahead.
  [[nodiscard]] bool IsViewPropTaskBtn() const;
  [[nodiscard]] bool GetCurrentTaskIsComplete() const;
  [[nodiscard]] float GetCurrentTaskProgress() const;
  /// The current stage's row; an id of no row starts the chain again at its first stage.
  PropConsumeTaskConfig GetCurrentProTaskConfig();
  /// Claims the completed stage on the reward page and moves on.
  void ReceiveAward();
  void StartPropTask();
  void UpdatePropTaskProgress(int propId, int amount);
  void RefreshPropTaskBtn();
  /// The deadline, or none while idle.
  [[nodiscard]] std::optional<QDateTime> FinishTime() const;

 private:
  void LoadPropTaskData();
  void PropTaskTimeEnd();
  void InitData();
  void UpdateData() const;
  void Subscribe();
  void Unsubscribe();
  void StartCountDown(qint64 seconds);
  [[nodiscard]] std::optional<PropConsumeTaskConfig> Row(int id) const;
  void Report();

  PlayerPropTaskData data_;
  TimerHandle countDown_;
  std::unique_ptr<Mortal> spending_;  ///< Owns the subscription to spent props.
};

}  // namespace zg
