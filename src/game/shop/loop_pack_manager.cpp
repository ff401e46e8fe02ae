#include "game/shop/loop_pack_manager.h"

namespace zg {

// PENDING(shop)
void LoopPackManager::Init() {}

}  // namespace zg
