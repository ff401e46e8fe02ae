/*
 * Fills one router by letting each endpoint group register its routes in turn, all inside a single
 * database transaction, so whatever tables the groups set up are committed together before the
 * router is returned.
 */
#include "backend/endpoints/endpoints.h"

namespace zg::backend {

Router MakeRouter(Database& database) {
  Router router;
  database.Transaction([&] {
    AddLaunchEndpoints(router, database);
    AddPlayerEndpoints(router, database);
    AddResourceEndpoints(router, database);
    AddCloudDatabaseEndpoints(router, database);
    AddAnalyticsEndpoints(router, database);
    AddGiftEndpoints(router, database);
    AddAuthEndpoints(router, database);
    AddSocialEndpoints(router, database);
    AddTournamentEndpoints(router, database);
    AddRankListEndpoints(router, database);
  });
  return router;
}

}  // namespace zg::backend
