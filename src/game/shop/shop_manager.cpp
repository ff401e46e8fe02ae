#include "game/shop/shop_manager.h"

namespace zg {

// PENDING(shop)
void ShopManager::Init() {}
bool ShopManager::IsExistGiftData() { return false; }

}  // namespace zg
