/*
 * Keeps the recommendation rows in memory and filters them by the player's current segment at each
 * request. Init loads them once, and they are loaded again whenever E_LOADED_ONLINE_DB fires.
 */
#include "game/shop/app_recommend_manager.h"

#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"

namespace zg {

void AppRecommendManager::Init() {
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &AppRecommendManager::Load);
  Load();
}

void AppRecommendManager::Load() {
  configs = DataManager::Instance().SelectConfigArrayT<AppRecommendConfig>({{"Id", ">", 0}, {"Os", "=", 0}});
}

std::vector<AppRecommendConfig> AppRecommendManager::GetRecommendItems() const {
  const QString tag = QString::number(static_cast<int>(UserTypeManager::Instance().GetUserTag()));
  std::vector<AppRecommendConfig> items;
  for (const AppRecommendConfig& row : configs) {
    // Tags are compared as whole entries, so a TagId of "12,3" matches segment 3 but not 1 or 2.
    if (row.Visiable == 1 && row.TagId.split(',', Qt::SkipEmptyParts).contains(tag)) items.push_back(row);
  }
  return items;
}

}  // namespace zg
