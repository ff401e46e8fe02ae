#include "game/shop/ice_break_manager.h"

namespace zg {

// PENDING(shop)
void IceBreakManager::Init() {}

}  // namespace zg
