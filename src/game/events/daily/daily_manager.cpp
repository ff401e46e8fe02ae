#include "game/events/daily/daily_manager.h"

namespace zg {

// PENDING(events)
void DailyManager::Init() {}

// PENDING(events)
void DailyManager::FinishDailyLevel() {}

}  // namespace zg
