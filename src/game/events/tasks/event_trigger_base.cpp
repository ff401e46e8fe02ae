/*
 * Keeps the listeners of one trigger and ties its running state to them: the first AddListener
 * calls OnStart, and removing the last listener calls OnStop. Subclasses subscribe in OnStart, can
 * test an event with the two mask checks, and call Trigger to pass it on.
 */
#include "game/events/tasks/event_trigger_base.h"

#include <algorithm>

#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/events/tasks/task_description_tool.h"

namespace zg::events {

EventTriggerBase::EventTriggerBase(EventParams params) : mParams(std::move(params)) {}

QString EventTriggerBase::GetSpecificParamsDescription() {
  if (mParams.specificParams.isEmpty()) return {};
  return TaskDescriptionTool::ConnectStrings(mParams.specificParams.split(EventParams::SPECIFIC_PARAM_SEPARATOR));
}

void EventTriggerBase::AddListener(const TriggerCallback& callback) {
  if (!callback) return;
  mOnEventTriggered.push_back(callback);
  if (!mStarted) {
    mStarted = true;
    OnStart();
  }
}

void EventTriggerBase::RemoveListener(const TriggerCallback& callback) {
  if (!callback) return;
  const auto found = std::find(mOnEventTriggered.rbegin(), mOnEventTriggered.rend(), callback);
  // The step is needed because base() points one past the found element: in [A, B, A], removing A
  // erases index 2, the copy added last.
  if (found != mOnEventTriggered.rend()) mOnEventTriggered.erase(std::next(found).base());
  if (mStarted && mOnEventTriggered.empty()) {
    mStarted = false;
    mOnEventTriggered.clear();
    OnStop();
  }
}

void EventTriggerBase::Trigger() {
  // A listener may remove itself during its call; the copy keeps this loop valid.
  const std::vector<TriggerCallback> listeners = mOnEventTriggered;
  for (const TriggerCallback& listener : listeners) listener.call();
}

bool EventTriggerBase::IsLevelModeValid() const {
  return (mParams.levelMode & static_cast<int>(CommonMethod::GetCurrentPlayLevelMode())) != 0;
}

bool EventTriggerBase::IsWordTypeValid(WordType type) const { return (mParams.wordType & static_cast<int>(type)) != 0; }

}  // namespace zg::events
