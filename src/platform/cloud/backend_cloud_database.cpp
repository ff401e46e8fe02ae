#include "platform/cloud/backend_cloud_database.h"

#include <QUrl>

#include "engine/net/http.h"
#include "platform/settings.h"

namespace zg {
namespace {

QString UrlOf(const QString& path) { return Settings::Current().cloudDatabaseUrl + QUrl::toPercentEncoding(path, "/"); }

CloudResult ToResult(const HttpResponse& response) {
  if (!response.Ok()) return {.error = response.error};
  const std::optional<Json> reply = ParseJson(response.Text());
  // An unreadable reply must not pass for an empty node.
  if (!reply || !reply->contains("value")) return {.error = "The database's reply is unreadable"};
  return {.value = JsonMember(*reply, "value")};
}

}  // namespace

void BackendCloudDatabase::GetValue(Owner owner, const QString& path, Callback done) {
  Http::Send(std::move(owner), HttpRequest::Get(UrlOf(path)),
             [done = std::move(done)](const HttpResponse& response) { done(ToResult(response)); });
}

}  // namespace zg
