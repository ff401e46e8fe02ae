// The cloud database: a node is at "/db/" and its path, and travels as the member "value". PUT replaces a node, PATCH
// replaces several below one, each named by its path relative to that one.
//
// Everyone may read "clientConfig". An account may read and write its own tree below "Product/Users/<uid>", and
// nothing else; a write that would make that tree larger than its cap is refused with 413 and logged.
#include <iostream>

#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/cloud_tree.h"

namespace zg::backend {
namespace {

constexpr std::string_view kRoot = "/db/";
/// A player's whole copy takes some tens of kilobytes; this leaves it room to grow for years.
constexpr std::int64_t kMaxTreeBytes = 4 << 20;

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
/// renews it, and a path outside the caller's own tree 403. Returns the account.
std::string CheckWritable(Database& database, const Request& request, const std::string& path) {
  std::string uid = SignedInUid(database, request);
  if (!IsOwn(path, uid)) throw Refusal("permission denied", 403);
  return uid;
}

/// After a write, which the refusal rolls back.
void CheckSize(const CloudTree& tree, const std::string& uid) {
  const std::int64_t bytes = tree.Bytes(std::string(kUserTreeRoot) + uid);
  if (bytes <= kMaxTreeBytes) return;
  std::cerr << "backend: refused a write that would make the tree of " << uid << " " << bytes << " bytes large\n";
  throw Refusal("the account's tree would exceed its 4 MiB", 413);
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
    const std::string uid = CheckWritable(database, request, path);
    tree.Set(path, request.JsonBody().value("value", Json()));
    CheckSize(tree, uid);
    return Json::object();
  });

  router.Add("PATCH", std::string(kRoot), [tree, &database](const Request& request) {
    const std::string base = PathOf(request);
    const Json changes = request.JsonBody().value("value", Json());
    if (!changes.is_object()) throw Refusal("an update is an object of paths");
    std::string uid;
    for (const auto& [relative, value] : changes.items()) {
      std::string joined = base;
      joined += '/';
      joined += relative;
      const std::string path = Normal(joined);
      uid = CheckWritable(database, request, path);
      tree.Set(path, value);
    }
    if (!uid.empty()) CheckSize(tree, uid);
    return Json::object();
  });
}

}  // namespace zg::backend
