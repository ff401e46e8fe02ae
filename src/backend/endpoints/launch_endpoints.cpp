// What the game asks first: the time and the configuration.
#include "backend/endpoints/endpoints.h"
#include "backend/state/launch_config.h"

namespace zg::backend {

void AddLaunchEndpoints(Router& router, Database& database) {
  router.AddFunction("common-serverTime", [](const Request& request) {
    SenderOf(request.JsonBody());
    return Json{{"resultCode", 0}};
  });

  router.AddFunction("server-getcommonServerConfig", [config = LaunchConfig(database)](const Request& request) {
    std::ignore = request.IdField("version");
    return config.Get();
  });
}

}  // namespace zg::backend
