#pragma once

#include <QString>
#include <map>
#include <memory>

#include "game/core/singleton.h"
#include "game/events/tasks/event_params.h"
#include "game/events/tasks/event_trigger_base.h"
#include "game/events/tasks/trigger_callback.h"

namespace zg::events {

/// The shared triggers, one for each key; made on the first listener and kept for the rest of the run.
class EventTriggerManager : public Singleton<EventTriggerManager> {
 public:
  void AddListener(int eventConfigId, const QString& parameterText, const TriggerCallback& callback);
  void AddListener(const EventParams* params, const TriggerCallback& callback);
  void RemoveListener(int eventConfigId, const QString& parameterText, const TriggerCallback& callback);
  void RemoveListener(const EventParams* params, const TriggerCallback& callback);
  QString GetEventSpecificParamsDescription(const EventParams* params);

  /// Null when no listener has asked for that key.
  [[nodiscard]] EventTriggerBase* FindTrigger(const QString& key) const;

 private:
  std::map<QString, std::unique_ptr<EventTriggerBase>> mEventTriggers;
};

}  // namespace zg::events

namespace zg {
using events::EventTriggerManager;
}  // namespace zg
