#include "game/shop/purchase_bq_report_manager.h"

namespace zg {

// PENDING(shop)
void PurchaseBQReportManager::Init() {}

}  // namespace zg
