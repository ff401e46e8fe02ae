#include "game/battlepass/head_icon_manager.h"

namespace zg {

// PENDING(battlepass)
void HeadIconManager::Init() {}
std::span<const HeadIconConfig> HeadIconManager::Configs() { return {}; }

}  // namespace zg
