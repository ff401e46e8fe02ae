#include "game/events/wheel/wheel_manager.h"

namespace zg {

// PENDING(events)
void WheelManager::Init() {}

// PENDING(events)
void WheelManager::AddLevelFreeCount(int /*count*/) {}

// PENDING(events)
bool WheelManager::IsOpen() const { return false; }

}  // namespace zg
