// Downloads: the permission and the storage bucket. The name of the current file is in the cloud database.
#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/cloud_tree.h"
#include "backend/state/file_storage.h"

namespace zg::backend {

void AddResourceEndpoints(Router& router, Database& database) {
  router.AddFunction("common-download", [tree = CloudTree(database)](const Request& request) {
    const bool isPublished = tree.Get("clientConfig/android/" + request.IdField("resources")).is_string();
    return Json{{"state", isPublished ? 1 : 0}};
  });

  const std::string root = "/storage/";
  router.Add("GET", root, [root, storage = FileStorage(database)](const Request& request) {
    std::optional<std::string> bytes = storage.Get(request.path.substr(root.size()));
    if (!bytes) throw Refusal("there is no such file", 404);
    return Reply::File(std::move(*bytes));
  });
}

}  // namespace zg::backend
