// The cloud database: a node is at "/db/" and its path, and travels as the member "value". PUT replaces a node, PATCH
// replaces several below one, each named by its path relative to that one.
//
// Everyone may read "clientConfig". An account may read and write its own tree below "Product/Users/<uid>", and
// nothing else.
#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/cloud_tree.h"

namespace zg::backend {
namespace {

constexpr std::string_view kRoot = "/db/";

std::string Normal(const std::string& path) {
  std::string normal;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) {
      const std::string key = path.substr(start, end - start);
      if (key == "." || key == "..") throw Refusal("a key is empty or has a forbidden character");
      normal += (normal.empty() ? "" : "/") + key;
    }
    start = end + 1;
  }
  return normal;
}

bool IsOwn(const std::string& path, const std::string& uid) {
  const std::string tree = std::string(kUserTreeRoot) + uid;
  return path == tree || path.starts_with(tree + "/");
}

std::string PathOf(const Request& request) { return Normal(request.path.substr(kRoot.size())); }

/// Whoever is not signed in may only read "clientConfig": a missing or expired id token gets 401, so that the caller
/// renews it, and a path outside the caller's own tree 403.
void CheckWritable(Database& database, const Request& request, const std::string& path) {
  if (!IsOwn(path, SignedInUid(database, request))) throw Refusal("permission denied", 403);
}

}  // namespace

void AddCloudDatabaseEndpoints(Router& router, Database& database) {
  const CloudTree tree(database);

  router.Add("GET", std::string(kRoot), [tree, &database](const Request& request) {
    const std::string path = PathOf(request);
    if (!path.starts_with("clientConfig/") && path != "clientConfig") CheckWritable(database, request, path);
    return Json{{"value", tree.Get(path)}};
  });

  router.Add("PUT", std::string(kRoot), [tree, &database](const Request& request) {
    const std::string path = PathOf(request);
    CheckWritable(database, request, path);
    tree.Set(path, request.JsonBody().value("value", Json()));
    return Json::object();
  });

  router.Add("PATCH", std::string(kRoot), [tree, &database](const Request& request) {
    const std::string base = PathOf(request);
    const Json changes = request.JsonBody().value("value", Json());
    if (!changes.is_object()) throw Refusal("an update is an object of paths");
    for (const auto& [relative, value] : changes.items()) {
      std::string joined = base;
      joined += '/';
      joined += relative;
      const std::string path = Normal(joined);
      CheckWritable(database, request, path);
      tree.Set(path, value);
    }
    return Json::object();
  });
}

}  // namespace zg::backend
