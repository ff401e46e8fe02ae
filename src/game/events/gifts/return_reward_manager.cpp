#include "game/events/gifts/return_reward_manager.h"

namespace zg {

// PENDING(events)
void ReturnRewardManager::Init() {}

// PENDING(events)
std::optional<ReturnRewardConfig> ReturnRewardManager::GetCanReceiveConfig() const { return std::nullopt; }

}  // namespace zg
