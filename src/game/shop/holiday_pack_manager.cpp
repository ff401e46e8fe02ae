#include "game/shop/holiday_pack_manager.h"

namespace zg {

// PENDING(shop)
void HolidayPackManager::Init() {}

// PENDING(shop)
void HolidayPackManager::ShowHolidayPackBundle(bool /*isLevelStart*/, int /*levelId*/) {}

}  // namespace zg
