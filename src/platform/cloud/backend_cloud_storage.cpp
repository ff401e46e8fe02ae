/*
 * Fetches a file with one HTTP request and reduces the outcome to its bytes or nothing, so a
 * caller cannot tell a refusal from a failed transfer.
 */
#include "platform/cloud/backend_cloud_storage.h"

#include <QUrl>

#include "engine/net/http.h"
#include "platform/settings.h"

namespace zg {
namespace {

constexpr double kTimeoutSeconds = 600;

}  // namespace

void BackendCloudStorage::GetBytes(Owner owner, const QString& path, qint64 maxBytes, Callback done) {
  // Slashes stay unescaped to keep the folders apart: "a b/c" becomes "a%20b/c".
  const HttpRequest request{.url = Settings::Current().storageUrl + QUrl::toPercentEncoding(path, "/"),
                            .timeoutSeconds = kTimeoutSeconds,
                            .maxReplyBytes = maxBytes};
  Http::Send(std::move(owner), request, [done = std::move(done)](const HttpResponse& response) {
    const bool arrived = response.Ok() && !response.body.isEmpty();  // The bucket holds no empty files.
    done(arrived ? std::optional(response.body) : std::nullopt);
  });
}

}  // namespace zg
