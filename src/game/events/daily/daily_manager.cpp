#include "game/events/daily/daily_manager.h"

namespace zg {

// PENDING(events)
void DailyManager::Init() {}

// PENDING(events)
void DailyManager::FinishDailyLevel() {}

// PENDING(events)
QString DailyManager::CurrentPlayDateString() const { return {}; }
QString DailyManager::GetCompleteLevelIDs() const { return {}; }

// PENDING(events)
void DailyManager::RefreshUnlockInfo() {}
void DailyManager::CorrectCurrentPlayDate() {}
void DailyManager::Play(const QString& /*date*/) {}
bool DailyManager::Unlocked() const { return false; }
bool DailyManager::TodayLevelCompleted() const { return false; }
bool DailyManager::CurrentLevelCompleted() const { return false; }

}  // namespace zg
