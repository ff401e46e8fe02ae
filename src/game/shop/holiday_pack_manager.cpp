#include "game/shop/holiday_pack_manager.h"

namespace zg {

// PENDING(shop)
void HolidayPackManager::Init() {}

}  // namespace zg
