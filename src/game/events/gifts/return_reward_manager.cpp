#include "game/events/gifts/return_reward_manager.h"

namespace zg {

// PENDING(events)
void ReturnRewardManager::Init() {}

}  // namespace zg
