#include "game/events/daily/daily_manager.h"

namespace zg {

// PENDING(events)
void DailyManager::Init() {}

// PENDING(events)
void DailyManager::FinishDailyLevel() {}

// PENDING(events)
QString DailyManager::CurrentPlayDateString() const { return {}; }
QString DailyManager::GetCompleteLevelIDs() const { return {}; }

}  // namespace zg
