/*
 * Sends reads and writes to the backend's database over HTTP, one at a time in the order they were
 * made. The public methods put a Call in the queue; SendNext takes the first whose owner lives,
 * gets an id token for it and passes it to Send, whose answer starts the next. sending_ stays true
 * from taking a call to its final answer, including a retry, so each path that ends a call must
 * clear it and call SendNext. Listen is built on repeated reads through the same queue.
 */
#include "platform/cloud/backend_cloud_database.h"

#include <QUrl>

#include "engine/base/task.h"
#include "engine/net/http.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/service.h"
#include "platform/settings.h"

namespace zg {
namespace {

// Slashes stay as separators while the rest is escaped: "a b/c" becomes "a%20b/c".
QString UrlOf(const QString& path) { return Settings::Current().cloudDatabaseUrl + QUrl::toPercentEncoding(path, "/"); }

CloudResult ToResult(const HttpResponse& response) {
  if (!response.Ok()) return {.error = response.error};
  const std::optional<Json> reply = ParseJson(response.Text());
  // An unreadable reply must not pass for an empty node.
  if (!reply || !reply->contains("value")) return {.error = "The database's reply is unreadable"};
  return {.value = JsonMember(*reply, "value")};
}

HttpRequest WriteOf(const QString& path, const QByteArray& method, const Json& value) {
  HttpRequest request = HttpRequest::PostJson(UrlOf(path), DumpJson(Json{{"value", value}}));
  // PostJson supplies the JSON body; the method is then replaced by PUT or PATCH.
  request.method = method;
  return request;
}

CloudResult ToWriteResult(const HttpResponse& response) { return {.error = response.error}; }

}  // namespace

struct BackendCloudDatabase::Call {
  Owner owner;
  HttpRequest request;
  Callback done;
};

void BackendCloudDatabase::GetValue(Owner owner, const QString& path, Callback done) {
  Enqueue(std::move(owner), HttpRequest::Get(UrlOf(path)), [done = std::move(done)](const CloudResult& result) {
    if (done) done(result);
  });
}

void BackendCloudDatabase::SetValue(Owner owner, const QString& path, const Json& value, Callback done) {
  Enqueue(std::move(owner), WriteOf(path, "PUT", value), std::move(done));
}

void BackendCloudDatabase::UpdateChildren(Owner owner, const QString& path, const Json& changes, Callback done) {
  Enqueue(std::move(owner), WriteOf(path, "PATCH", changes), std::move(done));
}

// Polls the path and calls changed for the first answer and then whenever the value or the error
// differs from the last: 1, 1, 2 gives two calls. A repeated identical error is also reported
// once.
ScopeGuard BackendCloudDatabase::Listen(Owner owner, const QString& path, Callback changed) {
  auto listening = std::make_shared<Mortal>();
  StartTask(listening.get(),
            [](BackendCloudDatabase* database, Owner owner, QString path, Callback changed, Owner self) -> Task {
              auto last = std::make_shared<std::optional<CloudResult>>();
              while (owner.IsAlive() && self.IsAlive()) {
                auto answered = std::make_shared<bool>(false);
                database->GetValue(owner, path, [last, answered, changed](const CloudResult& result) {
                  *answered = true;
                  const bool same = *last && (*last)->error == result.error && (*last)->value == result.value;
                  if (same) return;
                  *last = result;
                  changed(result);
                });
                // A call whose owner has gone is dropped from the queue unanswered, so waiting for
                // the answer alone could last forever.
                co_await WaitUntil([answered, owner] { return *answered || !owner.IsAlive(); });
                co_await WaitReal(kListenSeconds);
              }
            }(this, owner, path, std::move(changed), listening.get()));
  // The guard shares ownership of listening, which keeps it valid until its life is ended here.
  return ScopeGuard([listening] { listening->EndLife(); });
}

void BackendCloudDatabase::Enqueue(Owner owner, HttpRequest request, Callback done) {
  calls_.push_back(std::make_shared<Call>(Call{std::move(owner), std::move(request), std::move(done)}));
  SendNext();
}

void BackendCloudDatabase::SendNext() {
  while (!sending_ && !calls_.empty()) {
    const std::shared_ptr<Call> call = calls_.front();
    calls_.pop_front();
    // A call still in the queue is dropped with its owner, even a write; once sent, a write goes
    // through.
    if (!call->owner.IsAlive()) continue;
    // Set before Authorize, which may answer at once, so that no second call can start.
    sending_ = true;
    CloudAuth* auth = Service<CloudAuth>::Find();
    // With no sign-in service the call goes out without a token, marked as retried because nothing
    // could renew one.
    if (!auth) return Send(call, {}, true);
    auth->Authorize(this, [this, call](const QString& idToken) { Send(call, idToken, false); });
  }
}

void BackendCloudDatabase::Send(const std::shared_ptr<Call>& call, const QString& idToken, bool retried) {
  // A copy takes the header, so a retry starts from the plain request and does not carry two
  // tokens.
  HttpRequest request = call->request;
  if (!idToken.isEmpty()) request.headers.emplace_back("Authorization", "Bearer " + idToken);
  const bool isRead = request.method == "GET";
  // The database itself owns the transfer, so that a write whose owner goes still arrives.
  Http::Send(this, request, [this, call, isRead, idToken, retried](const HttpResponse& response) {
    CloudAuth* auth = Service<CloudAuth>::Find();
    // One retry per call: the second Send passes retried as true, so another 401 goes to the
    // caller as an error.
    if (response.status == 401 && !retried && !idToken.isEmpty() && auth) {
      auth->Authorize(
          this,
          [this, call](const QString& renewed) {
            if (!renewed.isEmpty()) return Send(call, renewed, true);
            sending_ = false;
            if (call->done && call->owner.IsAlive()) call->done({.error = "The cloud sign-in has ended"});
            SendNext();
          },
          idToken);
      return;
    }
    // Cleared before done, which may queue another call and so start the next transfer itself; the
    // SendNext below then finds sending_ set and does nothing.
    sending_ = false;
    if (call->done && call->owner.IsAlive()) call->done(isRead ? ToResult(response) : ToWriteResult(response));
    SendNext();
  });
}

}  // namespace zg
