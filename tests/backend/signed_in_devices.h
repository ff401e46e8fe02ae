#pragma once

#include <httplib.h>

#include <map>
#include <string>

#include "backend/json.h"

namespace zg::backend {

/// Devices that sign in to a running backend over HTTP as the game does: a custom token for the device id and its
/// secret, traded for an id token. Their calls then carry that token.
class SignedInDevices {
 public:
  explicit SignedInDevices(httplib::Client& client) : client_(client) {}

  /// The reply of the sign-in: "uid", "idToken", "refreshToken", "expiresIn".
  Json SignIn(const std::string& device) {
    httplib::Params form = {{"deviceId", device}};
    if (secrets_.contains(device)) form.emplace("secret", secrets_[device]);
    const httplib::Result token = client_.Post("/functions/common-getToken", form);
    if (!token || token->status != 200) return Json();
    const Json reply = Json::parse(token->body);
    if (reply.contains("secret")) secrets_[device] = reply["secret"];
    const httplib::Result session =
        client_.Post("/auth/signInWithCustomToken", Dump(Json{{"token", reply["token"]}}), "application/json");
    sessions_[device] = Json::parse(session->body);
    return sessions_[device];
  }

  /// The device's id token; it signs in at the first call.
  std::string IdToken(const std::string& device) {
    if (!sessions_.contains(device)) SignIn(device);
    const Json& session = sessions_[device];
    return session.is_object() ? session.value("idToken", "") : "";
  }

  std::string Secret(const std::string& device) {
    if (!sessions_.contains(device)) SignIn(device);
    return secrets_[device];
  }

  httplib::Headers Bearer(const std::string& device) { return {{"Authorization", "Bearer " + IdToken(device)}}; }

  /// A post by the device; when its id token has expired (the server's clock moved on) it signs in again, as the game
  /// does.
  httplib::Result Post(const std::string& device, const std::string& path, const std::string& body,
                       const std::string& type) {
    httplib::Result result = client_.Post(path, Bearer(device), body, type);
    if (result && result->status == 401) {
      SignIn(device);
      result = client_.Post(path, Bearer(device), body, type);
    }
    return result;
  }

 private:
  httplib::Client& client_;
  std::map<std::string, std::string> secrets_;
  std::map<std::string, Json> sessions_;
};

}  // namespace zg::backend
