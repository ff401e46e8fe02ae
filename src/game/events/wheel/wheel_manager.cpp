#include "game/events/wheel/wheel_manager.h"

namespace zg {

// PENDING(events)
void WheelManager::Init() {}

}  // namespace zg
