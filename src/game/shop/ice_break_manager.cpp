#include "game/shop/ice_break_manager.h"

namespace zg {

// PENDING(shop)
void IceBreakManager::Init() {}

// PENDING(shop)
void IceBreakManager::ShowIceBreakBundle(bool /*isLevelStart*/, int /*levelId*/) {}

}  // namespace zg
