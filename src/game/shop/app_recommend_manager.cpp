#include "game/shop/app_recommend_manager.h"

namespace zg {

// PENDING(shop)
void AppRecommendManager::Init() {}

}  // namespace zg
