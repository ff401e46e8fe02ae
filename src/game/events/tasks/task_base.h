#pragma once

#include <QString>
#include <memory>

#include "game/events/tasks/task_params.h"

namespace zg::events {

/// What a page shows of a task; the increases are the gains since the last look.
struct TaskData {
  int score = 0;
  int lastShownScore = 0;
  int currentStage = 0;
  int lastShownStage = 0;
  int currentStageMin = 0;
  int currentStageMax = 0;
  int lastShownStageMin = 0;
  int lastShownStageMax = 0;
  [[nodiscard]] int increasedSocre() const { return score - lastShownScore; }
  [[nodiscard]] int increasedStage() const { return currentStage - lastShownStage; }
};

/// One staged task. It counts while it is not completed and stores itself after every change.
class TaskBase {
 public:
  TaskBase(int id, std::unique_ptr<TaskParams> params, int score, int lastShownScore);
  ~TaskBase();
  TaskBase(const TaskBase&) = delete;
  TaskBase& operator=(const TaskBase&) = delete;

  /// Stores the new task; null without params.
  static std::unique_ptr<TaskBase> CreateTask(int id, std::unique_ptr<TaskParams> params, int score,
                                              int lastShownScore);
  /// Rebuilds a stored task; null for a missing or unreadable record.
  static std::unique_ptr<TaskBase> LoadTask(int id);
  static QString GetTaskDataPrefsKey(int id);

  [[nodiscard]] int TaskID() const { return taskID_; }
  [[nodiscard]] int StagesCount() const { return mTaskParams->StagesCount(); }
  [[nodiscard]] int GetStage(int score) const { return mTaskParams->GetStage(score); }
  [[nodiscard]] int GetStageMin(int stage) const { return mTaskParams->GetStageMin(stage); }
  [[nodiscard]] int GetStageMax(int stage) const { return mTaskParams->GetStageMax(stage); }
  [[nodiscard]] int CurrentStageMin() const { return GetStageMin(mCurrentStage); }
  [[nodiscard]] int CurrentStageMax() const { return GetStageMax(mCurrentStage); }
  [[nodiscard]] bool IsTaskCompleted() const;
  [[nodiscard]] bool IsRegistered() const { return mRegisterEvent; }
  [[nodiscard]] int Score() const { return mScore; }
  [[nodiscard]] int CurrentStage() const { return mCurrentStage; }
  [[nodiscard]] const TaskParams& Params() const { return *mTaskParams; }

  void OnEventTriggered();
  void StopTask();
  void SaveToDisc() const;
  /// With `isForShow` the task marks all as seen afterwards; the snapshot keeps the values from before.
  TaskData GetTaskData(bool isForShow);
  [[nodiscard]] QString GetDescription() const { return GetDescription(CurrentStageMax()); }
  [[nodiscard]] QString GetDescription(int target) const;

 private:
  int taskID_;
  std::unique_ptr<TaskParams> mTaskParams;
  int mScore;
  int mLastShownScore;
  int mCurrentStage = 0;
  int mLastShownStage = 0;
  bool mRegisterEvent = false;
};

}  // namespace zg::events
