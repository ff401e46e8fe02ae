#pragma once

#include <QString>
#include <map>
#include <memory>

#include "game/core/singleton.h"
#include "game/events/tasks/task_base.h"

namespace zg::events {

/// Keeps the staged tasks that count play for the chest and the tournaments.
class TaskManager : public Singleton<TaskManager> {
 public:
  /// Rebuilds every stored task, so that their triggers listen before any later feature.
  void Init();
  void LoadTasks();

  /// The new task's id, or -1.
  int StartTask(int eventConfigId, const QString& parameterText, const QString& stagesText, int score,
                int lastShownScore);
  int StartTask(std::unique_ptr<TaskParams> params, int score, int lastShownScore);
  /// Null, logged, for an unknown id.
  TaskBase* GetTask(int id);
  /// Stops the task and forgets it; its stored record stays.
  void RemoveTask(int id);
  int GenerateTaskID();
  void AddTask(std::unique_ptr<TaskBase> task);
  void SaveTasksIDs();

 private:
  std::map<int, std::unique_ptr<TaskBase>> mTasks;
  int mMaxID = -1;
};

}  // namespace zg::events

namespace zg {
using events::TaskBase;
using events::TaskData;
using events::TaskManager;
}  // namespace zg
