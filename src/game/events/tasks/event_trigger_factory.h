#pragma once

#include <memory>

#include "game/events/tasks/event_params.h"
#include "game/events/tasks/event_trigger_base.h"

namespace zg::events {

/// Makes the trigger of a configuration row's event type.
class EventTriggerFactory {
 public:
  /// An event type outside the table gives an inert trigger.
  static std::unique_ptr<EventTriggerBase> CreateEventTrigger(const EventParams& params);
};

}  // namespace zg::events
