#include "game/events/daily/daily_manager.h"

namespace zg {

// PENDING(events)
void DailyManager::Init() {}

}  // namespace zg
