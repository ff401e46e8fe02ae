// The cloud database: a node is at "/db/" and its path, and travels as the member "value".
#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/cloud_tree.h"

namespace zg::backend {
namespace {

constexpr std::string_view kRoot = "/db/";

/// The node that `request` names, if the caller may read it.
std::string ReadablePath(const Request& request) {
  std::string path = request.path.substr(kRoot.size());
  if (!path.starts_with("clientConfig/")) throw Refusal("permission denied", 403);
  return path;
}

}  // namespace

void AddCloudDatabaseEndpoints(Router& router, Database& database) {
  router.Add("GET", std::string(kRoot), [tree = CloudTree(database)](const Request& request) {
    return Json{{"value", tree.Get(ReadablePath(request))}};
  });
}

}  // namespace zg::backend
