#include "game/achievements/achiviment_manager.h"

namespace zg {

// PENDING(achievements)
void AchivimentManager::Init() {}
void AchivimentManager::OnTimer(int /*seconds*/) {}
bool AchivimentManager::IsSuccessStartUp() { return false; }
bool AchivimentManager::IsOpenModule() { return false; }
int AchivimentManager::GetCurLimitTimeState() { return 0; }

// PENDING(achievements)
void AchivimentManager::AddMedal(int /*medalId*/, int /*amount*/) {}

}  // namespace zg
