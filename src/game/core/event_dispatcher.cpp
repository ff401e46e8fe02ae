/*
 * Keeps the single handler table, built on the first call and living until exit.
 */
#include "game/core/event_dispatcher.h"

namespace zg {

EventController& EventDispatcher::Controller() {
  static EventController m_eventController;
  return m_eventController;
}

}  // namespace zg
