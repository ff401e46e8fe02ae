/*
 * Owns the running tasks by id and keeps a stored list of their ids next to the records the tasks
 * write themselves. Init reads that list and rebuilds each task it can; StartTask draws a new id,
 * creates the task, takes it into the map and rewrites the list. Stored tasks have to be loaded
 * before the first new id is drawn.
 */
#include "game/events/tasks/task_manager.h"

#include <QStringList>

#include "engine/base/text.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"

namespace zg::events {
namespace {

constexpr auto kAllTasksId = "AllTasksID";

}  // namespace

void TaskManager::Init() { LoadTasks(); }

void TaskManager::LoadTasks() {
  const QString ids = DataManager::Instance().GetString(kAllTasksId);
  if (ids.isEmpty()) return;
  for (const QString& item : ids.split('&')) {
    // SaveTasksIDs ends each id with '&', so 1 and 3 are stored as "1&3&" and the split yields an
    // empty last part.
    if (item.isEmpty()) continue;
    if (std::unique_ptr<TaskBase> task = TaskBase::LoadTask(CommonMethod::TryParseInt(item))) AddTask(std::move(task));
  }
}

int TaskManager::StartTask(int eventConfigId, const QString& parameterText, const QString& stagesText, int score,
                           int lastShownScore) {
  return StartTask(std::make_unique<TaskParams>(EventParams(eventConfigId, parameterText), stagesText), score,
                   lastShownScore);
}

int TaskManager::StartTask(std::unique_ptr<TaskParams> params, int score, int lastShownScore) {
  const int id = GenerateTaskID();
  std::unique_ptr<TaskBase> task = TaskBase::CreateTask(id, std::move(params), score, lastShownScore);
  // The id drawn above stays used, so a failed start leaves a gap in the numbering.
  if (!task) return -1;
  AddTask(std::move(task));
  SaveTasksIDs();
  return id;
}

TaskBase* TaskManager::GetTask(int id) {
  const auto found = mTasks.find(id);
  if (found == mTasks.end()) {
    Log::Error(Format("GetTask: not contains id: {0}", id));
    return nullptr;
  }
  return found->second.get();
}

void TaskManager::RemoveTask(int id) {
  const auto found = mTasks.find(id);
  if (found == mTasks.end()) {
    Log::Error(Format("RemoveTask: not contains id: {0}", id));
    return;
  }
  found->second->StopTask();
  // Destroys the task, so pointers from GetTask for this id are invalid afterwards.
  mTasks.erase(found);
}

int TaskManager::GenerateTaskID() {
  // The map is sorted, so its last key is the highest id. With tasks 1 and 3 the first new id is
  // 4; later calls just count on.
  if (mMaxID < 0) mMaxID = mTasks.empty() ? 0 : mTasks.rbegin()->first;
  return ++mMaxID;
}

void TaskManager::AddTask(std::unique_ptr<TaskBase> task) {
  const int id = task->TaskID();
  if (mTasks.contains(id)) {
    Log::Error(Format("Already contains task with id {0}", id));
    // The first task with an id wins. The rejected one is destroyed on return, and its destructor
    // takes its listener off.
    return;
  }
  mTasks.emplace(id, std::move(task));
}

void TaskManager::SaveTasksIDs() {
  QString ids;
  for (const auto& [id, task] : mTasks) ids += Format("{0}&", id);
  DataManager::Instance().SetString(kAllTasksId, ids);
}

}  // namespace zg::events
