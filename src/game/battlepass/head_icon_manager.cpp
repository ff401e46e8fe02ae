#include "game/battlepass/head_icon_manager.h"

namespace zg {

// PENDING(battlepass)
void HeadIconManager::Init() {}
std::span<const HeadIconConfig> HeadIconManager::Configs() { return {}; }

// PENDING(battlepass)
void HeadIconManager::GetHeadIconChip(int /*iconId*/, int /*chips*/, PropFrom /*from*/) {}
const HeadIconInfo* HeadIconManager::GetHeadIconInfo(int /*iconId*/) { return nullptr; }

// PENDING(battlepass)
bool HeadIconManager::HaveIconTobeUnlocked() const { return false; }

}  // namespace zg
