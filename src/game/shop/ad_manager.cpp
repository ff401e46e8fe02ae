#include "game/shop/ad_manager.h"

namespace zg {

// PENDING(shop)
void ADManager::Init() {}
void ADManager::SetBannerActive(bool /*active*/) {}

}  // namespace zg
