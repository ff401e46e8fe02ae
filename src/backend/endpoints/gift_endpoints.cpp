// Compensation gifts.
#include "backend/endpoints/endpoints.h"
#include "backend/state/gift_box.h"

namespace zg::backend {

void AddGiftEndpoints(Router& router, Database& database) {
  router.AddFunction("common-compensation", [gifts = GiftBox(database), &database](const Request& request) {
    // A `deviceId` other than the caller's proven device is refused here, before any gift is
    // taken.
    const std::string device = ActingDevice(database, request, request.IdField("deviceId"));
    const std::optional<Json> gift = gifts.Take(device);
    if (!gift) return Json{{"code", 1}};
    Json reply = {{"code", 0}, {"userID", device}};
    // Merges the gift's members last, so one named "code" or "userID" would replace the value
    // above.
    reply.update(*gift);
    return reply;
  });
}

}  // namespace zg::backend
