/*
 * Counts the firings of one event trigger towards a staged goal and stores the state as text. A
 * task is made new or rebuilt from its record; either way the constructor derives the stages from
 * the scores and subscribes to the trigger unless the goal is already reached. Each firing runs
 * through OnEventTriggered, which raises the score, moves the stage on or ends the subscription,
 * and then saves. mRegisterEvent tells whether the subscription is live.
 */
#include "game/events/tasks/task_base.h"

#include <QStringList>

#include "engine/base/text.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/events/tasks/event_trigger_manager.h"
#include "game/events/tasks/task_description_tool.h"
#include "game/events/tasks/trigger_callback.h"

namespace zg::events {

// The params must not be null, as the stage lookup reads them at once. The listener keeps a raw
// pointer to this object, so the task must stay at its address until StopTask has run.
TaskBase::TaskBase(int id, std::unique_ptr<TaskParams> params, int score, int lastShownScore)
    : taskID_(id), mTaskParams(std::move(params)), mScore(score), mLastShownScore(lastShownScore) {
  // Stages are not stored but follow from the scores: with the stages 5, 15, 30 a score of 7 gives
  // stage 1.
  mCurrentStage = GetStage(mScore);
  mLastShownStage = GetStage(mLastShownScore);
  if (!IsTaskCompleted()) {
    EventTriggerManager::Instance().AddListener(&mTaskParams->eventParams,
                                                TriggerCallback::Of(this, &TaskBase::OnEventTriggered));
    mRegisterEvent = true;
  }
}

TaskBase::~TaskBase() {
  // During a reload the triggers may have gone first; they take no more calls then.
  if (mRegisterEvent && EventTriggerManager::Existing()) StopTask();
}

std::unique_ptr<TaskBase> TaskBase::CreateTask(int id, std::unique_ptr<TaskParams> params, int score,
                                               int lastShownScore) {
  if (!params) {
    Log::Error("CreateTask: TaskParam is null");
    return nullptr;
  }
  auto task = std::make_unique<TaskBase>(id, std::move(params), score, lastShownScore);
  // Saved at once, otherwise the record would first appear with the first counted event.
  task->SaveToDisc();
  return task;
}

std::unique_ptr<TaskBase> TaskBase::LoadTask(int id) {
  const QString record = DataManager::Instance().GetString(GetTaskDataPrefsKey(id));
  if (record.isEmpty()) {
    Log::Error(Format("LoadTask: saved task data IsNullOrEmpty -- ID -- {0}", id));
    return nullptr;
  }
  const QStringList parts = record.split('&');
  // The parts stand in the order SaveToDisc writes them: score, last shown score, serialized
  // event, stage text.
  if (parts.size() < 4) {
    Log::Error("LoadTask: saved task data invalid : " + record);
    return nullptr;
  }
  std::optional<EventParams> eventParams = EventParams::Deserialize(parts[2]);
  if (!eventParams) {
    Log::Error("LoadTask: saved task data invalid : " + record);
    return nullptr;
  }
  return std::make_unique<TaskBase>(id, std::make_unique<TaskParams>(std::move(*eventParams), parts[3]),
                                    CommonMethod::TryParseInt(parts[0]), CommonMethod::TryParseInt(parts[1]));
}

QString TaskBase::GetTaskDataPrefsKey(int id) { return Format("TaskData{0}", id); }

// Both the last stage and its upper bound must be reached: with 5, 15, 30 that is stage 2 and
// score 30. An endless task has kNoEnd stages, which puts the first condition out of practical
// reach.
bool TaskBase::IsTaskCompleted() const { return mCurrentStage >= StagesCount() - 1 && mScore >= CurrentStageMax(); }

void TaskBase::OnEventTriggered() {
  ++mScore;
  // A bound already belongs to the next stage: with 5, 15, 30 the fifth event makes the score 5
  // and the stage 1.
  if (mScore >= CurrentStageMax()) {
    if (mCurrentStage < StagesCount() - 1) {
      ++mCurrentStage;
    } else {
      // After the last stage the score is held at its bound.
      mScore = CurrentStageMax();
      StopTask();
    }
  }
  SaveToDisc();
}

void TaskBase::StopTask() {
  // A task that was completed or stopped before has no listener left, so a repeated call ends here
  // without a lookup.
  if (!mRegisterEvent) return;
  EventTriggerManager::Instance().RemoveListener(&mTaskParams->eventParams,
                                                 TriggerCallback::Of(this, &TaskBase::OnEventTriggered));
  mRegisterEvent = false;
}

void TaskBase::SaveToDisc() const {
  // LoadTask splits at '&' and reads by position, so separator and order have to change in both
  // places.
  DataManager::Instance().SetString(GetTaskDataPrefsKey(taskID_),
                                    Format("{0}&{1}&{2}&{3}", mScore, mLastShownScore,
                                           mTaskParams->eventParams.Serialize(), mTaskParams->taskStagesString));
}

TaskData TaskBase::GetTaskData(bool isForShow) {
  TaskData data{
      .score = mScore,
      .lastShownScore = mLastShownScore,
      .currentStage = mCurrentStage,
      .lastShownStage = mLastShownStage,
      .currentStageMin = CurrentStageMin(),
      .currentStageMax = CurrentStageMax(),
      .lastShownStageMin = GetStageMin(mLastShownStage),
      .lastShownStageMax = GetStageMax(mLastShownStage),
  };
  // Only a look that counts as shown moves the marks, so a plain query leaves the gains for the
  // next page.
  if (isForShow) {
    mLastShownScore = mScore;
    mLastShownStage = mCurrentStage;
    SaveToDisc();
  }
  return data;
}

QString TaskBase::GetDescription(int target) const {
  return TaskDescriptionTool::GetDescription(mTaskParams.get(), target);
}

}  // namespace zg::events
