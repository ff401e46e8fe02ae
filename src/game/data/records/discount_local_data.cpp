#include "game/data/records/discount_local_data.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/data/data_manager.h"

namespace zg {

QString DiscountLocalData::ToString() const { return Format("Id = {0}, Count = {1}, {2}", Id, Count, BeginTime); }

bool DataManager::UpdateDynamicData(const std::map<int, DiscountLocalData>& discounts) {
  return local_.Transaction([&] {
    return std::ranges::all_of(discounts, [&](const auto& entry) { return local_.UpdateOrInsert(entry.second); });
  });
}

}  // namespace zg
