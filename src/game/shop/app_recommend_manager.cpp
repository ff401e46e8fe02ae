#include "game/shop/app_recommend_manager.h"

namespace zg {

// PENDING(shop)
void AppRecommendManager::Init() {}

// PENDING(shop)
std::vector<AppRecommendConfig> AppRecommendManager::GetRecommendItems() const { return {}; }

}  // namespace zg
