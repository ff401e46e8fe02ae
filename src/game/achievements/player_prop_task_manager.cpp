#include "game/achievements/player_prop_task_manager.h"

namespace zg {

// PENDING(achievements)
void PlayerPropTaskManager::Init() {}

}  // namespace zg
