#include "game/events/chest/personal_treasure_chest_manager.h"

namespace zg {

// PENDING(events)
void PersonalTreasureChestManager::Init() {}
PersonalTreasureChestManager::ChestState PersonalTreasureChestManager::CurrentChestState() const {
  return ChestState::Close;
}
bool PersonalTreasureChestManager::SliderCompleted() const { return false; }

}  // namespace zg
