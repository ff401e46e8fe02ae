#pragma once

#include <QString>
#include <functional>

#include "engine/base/task.h"
#include "engine/net/http.h"
#include "game/data/server_messages.h"

namespace zg {

/// Sends the game's HTTP requests: once, without blocking, logging or retrying.
///
/// The outcome goes to one of two callbacks, either of which may be empty. A status of 400 or more is an error. The
/// time-out is in seconds, and 0 means none. When `owner` has gone the request still goes through, but reports nothing;
/// the reload drops it.
class NetAPI {
 public:
  using Callback = std::function<void(const QString&)>;
  using DownloadCallback = std::function<void(bool success, const QByteArray& bytes)>;

  static constexpr auto PARAM_NAME_OS = "os";
  static constexpr auto PARAM_NAME_IS_RELEASE = "release";
  static constexpr auto PARAM_NAME_USER_ID = "userId";
  static constexpr auto PARAM_NAME_APP_VERSION = "version";
  static constexpr auto PARAM_NAME_RESOURCE_ID = "resources";
  static constexpr auto PARAM_NAME_DEVICEID = "deviceId";
  static constexpr int PARAM_VALUE_OS = CSRequestBase::kClientOs;
  static constexpr int PARAM_VALUE_IS_RELEASE = 1;
  static QString PARAM_VALUE_USER_ID();
  static QString PARAM_VALUE_APP_VERSION();

  static void PostForm(Owner owner, const QString& url, const HttpFields& form, Callback onResponse = {},
                       Callback onError = {}, int timeout = 0);
  static void PostJSON(Owner owner, const QString& url, const QString& json, Callback onResponse = {},
                       Callback onError = {}, int timeout = 0);
  static void DownLoadFile(Owner owner, const QString& url, DownloadCallback callback);

  /// For a task that waits for the outcome. Stopping the task aborts the request.
  static Task PostFormTask(const QString& url, const HttpFields& form, Callback onResponse = {}, Callback onError = {},
                           int timeout = 0);
  static Task PostJSONTask(const QString& url, const QString& json, Callback onResponse = {}, Callback onError = {},
                           int timeout = 0);
  static Task DownLoadFileTask(const QString& url, DownloadCallback callback);
  /// The same with the whole response, for a caller that needs its status or bytes. A post that acts for the player
  /// (`ActsForPlayer`) carries its id token, and waits for the device's sign-in when nobody is signed in.
  static Task RequestTask(HttpRequest request, std::function<void(const HttpResponse&)> done, int timeout = 0);

  /// The game server's calls, the compensation and the game id: those for which the backend wants the player's id
  /// token. No other address is sent it.
  static bool ActsForPlayer(const QString& url);

  /// The fields "os", "release" and "userId", with which several forms begin, and one more.
  static HttpFields DeviceForm(const QString& name, const QString& value);
};

}  // namespace zg
