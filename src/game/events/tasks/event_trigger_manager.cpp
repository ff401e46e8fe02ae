/*
 * Maps serialized event parameters to shared triggers, so that listeners with equal parameters
 * hang on one trigger. Adding a listener builds the trigger through the factory if the key is new;
 * removing and describing only look it up and log an error when the key is absent. The overloads
 * with an id and a text build a temporary EventParams and pass it on, so both forms arrive at the
 * same key.
 */
#include "game/events/tasks/event_trigger_manager.h"

#include "game/core/log.h"
#include "game/events/tasks/event_trigger_factory.h"

namespace zg::events {

void EventTriggerManager::AddListener(int eventConfigId, const QString& parameterText,
                                      const TriggerCallback& callback) {
  const EventParams params(eventConfigId, parameterText);
  AddListener(&params, callback);
}

void EventTriggerManager::AddListener(const EventParams* params, const TriggerCallback& callback) {
  if (!params) {
    Log::Error("EventTriggerManager.AddListener param is null!");
    return;
  }
  // operator[] puts an empty pointer under a new key, which the next line fills. An equal key
  // finds the pointer set and joins that trigger.
  auto& trigger = mEventTriggers[params->Serialize()];
  if (!trigger) trigger = EventTriggerFactory::CreateEventTrigger(*params);
  trigger->AddListener(callback);
}

void EventTriggerManager::RemoveListener(int eventConfigId, const QString& parameterText,
                                         const TriggerCallback& callback) {
  const EventParams params(eventConfigId, parameterText);
  RemoveListener(&params, callback);
}

void EventTriggerManager::RemoveListener(const EventParams* params, const TriggerCallback& callback) {
  if (!params) {
    Log::Error("EventTriggerManager.RemoveListener param is null!");
    return;
  }
  const QString key = params->Serialize();
  // Looked up with find, because operator[] would leave an empty pointer behind for a key without
  // listeners.
  const auto found = mEventTriggers.find(key);
  if (found == mEventTriggers.end()) {
    Log::Error("EventTriggerManager.RemoveListener: not contains eventType ——" + key);
    return;
  }
  found->second->RemoveListener(callback);
}

QString EventTriggerManager::GetEventSpecificParamsDescription(const EventParams* params) {
  if (!params) {
    Log::Error("EventTriggerManager.GetEventSpecificParamsDescription param is null!");
    return {};
  }
  const QString key = params->Serialize();
  const auto found = mEventTriggers.find(key);
  if (found == mEventTriggers.end()) {
    Log::Error("EventTriggerManager.GetEventSpecificParamsDescription not contains event:  " + key);
    return {};
  }
  // The text belongs to the trigger, so it can be had only after a listener was added for these
  // parameters.
  return found->second->specificParamsDescription;
}

EventTriggerBase* EventTriggerManager::FindTrigger(const QString& key) const {
  const auto found = mEventTriggers.find(key);
  return found == mEventTriggers.end() ? nullptr : found->second.get();
}

}  // namespace zg::events
