#include "game/core/event_controller.h"

#include <algorithm>
#include <ranges>

namespace zg {

void EventController::AddEventListener(int key, EventHandler handler) {
  std::vector<EventHandler>& handlers = m_theRouter.at(key);
  std::erase_if(handlers, [](const EventHandler& added) { return !added.id.owner.IsAlive(); });
  handlers.push_back(std::move(handler));
}

void EventController::RemoveEventListener(int key, const EventHandlerId& id) {
  std::vector<EventHandler>& handlers = m_theRouter.at(key);
  const auto last = std::ranges::find(handlers | std::views::reverse, id, &EventHandler::id);
  if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void EventController::TriggerEvent(int key, const void* payload) const {
  // A handler may add or remove others, also itself: this raise goes on with the handlers that it began with.
  for (const EventHandler& handler : std::vector(m_theRouter.at(key))) {
    // One whose owner has gone is never called: what it would touch may have gone with it.
    if (handler.id.owner.IsAlive()) (*handler.call)(payload);
  }
}

int EventController::ListenerCount(int key) const {
  return static_cast<int>(std::ranges::count_if(
      m_theRouter.at(key), [](const EventHandler& handler) { return handler.id.owner.IsAlive(); }));
}

void EventController::Cleanup() {
  for (std::vector<EventHandler>& handlers : m_theRouter) handlers.clear();
}

}  // namespace zg
