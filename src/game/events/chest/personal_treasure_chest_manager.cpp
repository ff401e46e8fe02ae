#include "game/events/chest/personal_treasure_chest_manager.h"

namespace zg {

// PENDING(events)
void PersonalTreasureChestManager::Init() {}

}  // namespace zg
