/*
 * Builds GET, form and JSON requests and runs them as tasks. The callback versions go through
 * Start, the task versions hand the task to the caller, and both end in RequestTask, which decides
 * on the id token, the time limit and a second attempt. Small adapters turn its single
 * whole-response callback into a success and error pair, or into a download's flag and bytes.
 */
#include "game/online/net/net_api.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"
#include "game/online/net/device_session.h"

namespace zg {
namespace {

using ResponseCallback = std::function<void(const HttpResponse&)>;

ResponseCallback ToEither(NetAPI::Callback onResponse, NetAPI::Callback onError) {
  return [onResponse = std::move(onResponse), onError = std::move(onError)](const HttpResponse& response) {
    if (response.Ok() && onResponse) onResponse(response.Text());
    // The error callback gets the response's error text, not the body that the server sent with
    // it.
    if (!response.Ok() && onError) onError(response.error);
  };
}

// The task belongs to the scene and not to `owner`: the owner's end silences the callback through
// WhileAlive, but does not stop the request.
void Start(Owner owner, HttpRequest request, ResponseCallback done, int timeout) {
  StartTask(Owner::Scene(),
            NetAPI::RequestTask(std::move(request), WhileAlive(std::move(owner), std::move(done)), timeout));
}

}  // namespace

QString NetAPI::PARAM_VALUE_USER_ID() { return NativeBridge::GetUserId(); }

QString NetAPI::PARAM_VALUE_APP_VERSION() { return Environment::Version(); }

void NetAPI::PostForm(Owner owner, const QString& url, const HttpFields& form, Callback onResponse, Callback onError,
                      int timeout) {
  Start(std::move(owner), HttpRequest::PostForm(url, form), ToEither(std::move(onResponse), std::move(onError)),
        timeout);
}

void NetAPI::PostJSON(Owner owner, const QString& url, const QString& json, Callback onResponse, Callback onError,
                      int timeout) {
  Start(std::move(owner), HttpRequest::PostJson(url, json), ToEither(std::move(onResponse), std::move(onError)),
        timeout);
}

namespace {

ResponseCallback ToDownload(NetAPI::DownloadCallback callback) {
  return [callback = std::move(callback)](const HttpResponse& response) {
    // A failed download passes no bytes, so the body of an error reply cannot be taken for the
    // file.
    if (callback) callback(response.Ok(), response.Ok() ? response.body : QByteArray());
  };
}

}  // namespace

void NetAPI::DownLoadFile(Owner owner, const QString& url, DownloadCallback callback) {
  Start(std::move(owner), HttpRequest::Get(url), ToDownload(std::move(callback)), 0);
}

Task NetAPI::DownLoadFileTask(const QString& url, DownloadCallback callback) {
  return RequestTask(HttpRequest::Get(url), ToDownload(std::move(callback)));
}

Task NetAPI::PostFormTask(const QString& url, const HttpFields& form, Callback onResponse, Callback onError,
                          int timeout) {
  return RequestTask(HttpRequest::PostForm(url, form), ToEither(std::move(onResponse), std::move(onError)), timeout);
}

Task NetAPI::PostJSONTask(const QString& url, const QString& json, Callback onResponse, Callback onError, int timeout) {
  return RequestTask(HttpRequest::PostJson(url, json), ToEither(std::move(onResponse), std::move(onError)), timeout);
}

bool NetAPI::ActsForPlayer(const QString& url) {
  const QString gameServer = ConfigData::NewFunctionURL({});
  // Every address starts with an empty prefix: without the first test, an unset game server would
  // let the token go to any address. The two functions must match in full, so an added query would
  // not count.
  return (!gameServer.isEmpty() && url.startsWith(gameServer)) ||
         url == ConfigData::FunctionURL("common-compensation") ||
         url == ConfigData::FunctionURL("reg-getGameIdAndroid");
}

namespace {

Task Transfer(HttpRequest request, QString idToken, std::shared_ptr<std::optional<HttpResponse>> response) {
  // `request` is this attempt's own copy, so a second attempt does not also carry the refused
  // token's header.
  if (!idToken.isEmpty()) request.headers.emplace_back("Authorization", "Bearer " + idToken);
  // Both attempts share this slot. The first answer, left in it, would end the second wait at
  // once.
  response->reset();
  const Mortal transfer;
  Http::Send(&transfer, request, [response](const HttpResponse& received) { *response = received; });
  co_await WaitUntil([response] { return response->has_value(); });
}

}  // namespace

Task NetAPI::RequestTask(HttpRequest request, std::function<void(const HttpResponse&)> done, int timeout) {
  request.timeoutSeconds = timeout > 0 ? timeout : std::numeric_limits<double>::infinity();
  auto response = std::make_shared<std::optional<HttpResponse>>();
  const bool authorized = request.method == "POST" && ActsForPlayer(request.url);
  auto idToken = std::make_shared<QString>();
  // The time-out holds for the whole call: the wait for the sign-in, a renewal and the second attempt included.
  const double started = Time::Real();
  // With a limit of 10 and 4 seconds gone this gives 6. It gives 0 when there is no limit, so ask
  // `inTime`, not this, whether time has run out.
  const auto left = [started, timeout] { return timeout > 0 ? timeout - (Time::Real() - started) : 0.0; };
  const auto inTime = [timeout, left] { return timeout <= 0 || left() > 0; };
  // A call that acts for the player carries the session's id token; it is renewed once when the backend refuses it.
  if (authorized) {
    co_await DeviceSession::Ready(timeout, idToken);
    // The sign-in may have used up the limit, yet the first attempt gets at least a second: with a
    // limit of 5 and 4.7 seconds gone, it gets 1 and not 0.3.
    if (timeout > 0) request.timeoutSeconds = std::max(1.0, left());
  }
  co_await Transfer(request, *idToken, response);
  if (authorized && (*response)->status == 401 && !idToken->isEmpty() && inTime()) {
    // The refused token is passed by value, because Renewed clears the shared string before it
    // fills it again.
    co_await DeviceSession::Renewed(*idToken, idToken, left());
    if (!idToken->isEmpty() && inTime()) {
      if (timeout > 0) request.timeoutSeconds = left();
      co_await Transfer(request, *idToken, response);
    }
  }
  // Without a renewed token this is still the first 401; after a second attempt it is that
  // attempt's answer, whatever its status.
  done(**response);
}

HttpFields NetAPI::DeviceForm(const QString& name, const QString& value) {
  return {{PARAM_NAME_OS, ToText(PARAM_VALUE_OS)},
          {PARAM_NAME_IS_RELEASE, ToText(PARAM_VALUE_IS_RELEASE)},
          {PARAM_NAME_USER_ID, PARAM_VALUE_USER_ID()},
          {name, value}};
}

}  // namespace zg
