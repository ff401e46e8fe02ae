#include "game/battlepass/head_frame_manager.h"

namespace zg {

// PENDING(battlepass)
void HeadFrameManager::Init() {}
std::span<const HeadFrameConfig> HeadFrameManager::HeadFrameTaskConfigs() { return {}; }

}  // namespace zg
