// What the game asks first: the time and the configuration.
#include "backend/endpoints/endpoints.h"
#include "backend/state/launch_config.h"
#include "backend/tournament/schedule.h"

namespace zg::backend {

void AddLaunchEndpoints(Router& router, Database& database) {
  router.AddFunction("common-serverTime", [](const Request& request) {
    SenderOf(request.JsonBody());
    return Json{{"resultCode", 0}};
  });

  router.AddFunction(
      "server-getcommonServerConfig", [config = LaunchConfig(database), &database](const Request& request) {
        std::ignore = request.IdField("version");
        Json reply = config.Get();
        // The game fetches this once per start, so it also lists the tournaments to come and the one
        // that the device is still in.
        const std::optional<int> entered =
            request.fields.contains("userId") ? EnteredTournament(database, request.IdField("userId")) : std::nullopt;
        reply["championship"] = Schedule::Configs(request.now, entered);
        return reply;
      });
}

}  // namespace zg::backend
