#pragma once

#include "backend/http/router.h"
#include "backend/state/database.h"

namespace zg::backend {

/// Every endpoint of the backend, with the tables that they need.
Router MakeRouter(Database& database);

// One file each.
void AddLaunchEndpoints(Router& router, Database& database);
void AddPlayerEndpoints(Router& router, Database& database);
void AddResourceEndpoints(Router& router, Database& database);
void AddCloudDatabaseEndpoints(Router& router, Database& database);
void AddAnalyticsEndpoints(Router& router, Database& database);
void AddGiftEndpoints(Router& router, Database& database);

}  // namespace zg::backend
