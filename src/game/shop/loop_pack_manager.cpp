#include "game/shop/loop_pack_manager.h"

namespace zg {

// PENDING(shop)
void LoopPackManager::Init() {}

// PENDING(shop)
void LoopPackManager::ShowLoopPackBundle(bool /*isLevelStart*/, int /*levelId*/) {}

}  // namespace zg
