// The cloud sign-in: custom tokens for devices, provider credentials, the renewal of id tokens, linking, and the
// deletion of an account.
//
// A device proves itself by its id and its secret, which "common-getToken" hands out once, at the device's first
// contact. The id alone, which other players may see, gets nobody in.
#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/accounts.h"
#include "backend/state/cloud_tree.h"
#include "backend/state/social_network.h"
#include "backend/state/tokens.h"

namespace zg::backend {
namespace {

/// The subject that a provider's access token proves.
std::string SubjectOf(const SocialNetwork& network, const Json& body, std::int64_t now) {
  if (TextMember(body, "provider") != Accounts::kFacebook) throw Refusal("this provider is not offered");
  const std::optional<std::string> user = network.UserOf(TextMember(body, "accessToken"), now);
  if (!user) throw Refusal("the credential is not valid", 401);
  return *user;
}

Json Describe(const Accounts& accounts, const std::string& uid) {
  return Json{{"uid", uid}, {"providers", accounts.Providers(uid)}};
}

Json Describe(const Accounts& accounts, const Accounts::Session& session) {
  Json reply = Describe(accounts, session.uid);
  reply["idToken"] = session.idToken;
  reply["refreshToken"] = session.refreshToken;
  reply["expiresIn"] = Accounts::kIdTokenMilliseconds / 1000;
  return reply;
}

std::string BearerOfRequest(const Request& request) {
  const auto header = request.headers.find("authorization");
  return header == request.headers.end() ? std::string() : BearerOf(header->second);
}

/// The device that a body names with its secret, or empty when it proves none.
std::string ProvenDevice(const Accounts& accounts, const Json& body) {
  const std::string device = body.contains("deviceId") ? TextMember(body, "deviceId") : "";
  const std::string secret = body.contains("secret") ? TextMember(body, "secret") : "";
  return accounts.Proves(device, secret) ? device : std::string();
}

}  // namespace

Accounts::Caller CallerOf(Database& database, const Request& request) {
  return Accounts(database).CallerOf(BearerOfRequest(request), request.now);
}

std::string SignedInUid(Database& database, const Request& request) { return CallerOf(database, request).uid; }

std::string ActingDevice(Database& database, const Request& request, const std::string& named) {
  const Accounts::Caller caller = CallerOf(database, request);
  if (caller.device.empty() || caller.device != named) throw Refusal("the call names another player", 403);
  return caller.device;
}

void AddAuthEndpoints(Router& router, Database& database) {
  const Accounts accounts(database);
  const SocialNetwork network(database);

  // The secret goes out in the reply only when it is made. A device that an older version knew proves itself once
  // by its id token instead.
  router.AddFunction("common-getToken", [accounts](const Request& request) {
    // Without a session, or with an old one, the secret may still prove the device.
    const std::optional<Accounts::Caller> caller = accounts.FindCaller(BearerOfRequest(request), request.now);
    const std::string secret = request.fields.contains("secret") ? request.Field("secret") : std::string();
    const Accounts::DeviceToken made = accounts.CustomToken(request.IdField("deviceId"), secret, caller, request.now);
    Json reply = {{"code", 0}, {"token", made.token}};
    if (!made.secret.empty()) reply["secret"] = made.secret;
    return reply;
  });

  router.Add("POST", "/auth/signInWithCustomToken", [accounts](const Request& request) {
    return Describe(accounts, accounts.SignInWithCustomToken(TextMember(request.JsonBody(), "token"), request.now));
  });

  router.Add("POST", "/auth/signInWithCredential", [accounts, network](const Request& request) {
    const Json body = request.JsonBody();
    const std::string subject = SubjectOf(network, body, request.now);
    return Describe(
        accounts, accounts.SignInWithProvider(Accounts::kFacebook, subject, ProvenDevice(accounts, body), request.now));
  });

  router.Add("POST", "/auth/refresh", [accounts](const Request& request) {
    const Json body = request.JsonBody();
    const std::string device = body.contains("deviceId") ? TextMember(body, "deviceId") : "";
    return Describe(accounts, accounts.Refresh(TextMember(body, "refreshToken"), device, request.now));
  });

  router.Add("POST", "/auth/link", [accounts, network, &database](const Request& request) {
    const std::string uid = SignedInUid(database, request);
    accounts.Link(uid, Accounts::kFacebook, SubjectOf(network, request.JsonBody(), request.now));
    return Describe(accounts, uid);
  });

  router.Add("GET", "/auth/user", [accounts, &database](const Request& request) {
    return Describe(accounts, SignedInUid(database, request));
  });

  // Before its data is deleted, a device takes back what its account's tokens allow.
  router.AddGameCall("revokeTokens", [accounts, &database](const Request& request) {
    accounts.RevokeDevice(ActingDevice(database, request, SenderOf(request.JsonBody())));
    return Json{{"resultCode", 0}};
  });

  router.Add("POST", "/auth/delete", [accounts, &database](const Request& request) {
    const std::string uid = SignedInUid(database, request);
    CloudTree(database).Set(std::string(kUserTreeRoot) + uid, Json());
    accounts.Delete(uid);
    return Json::object();
  });
}

}  // namespace zg::backend
