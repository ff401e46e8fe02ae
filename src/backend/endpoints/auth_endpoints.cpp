// The cloud sign-in: custom tokens for devices, provider credentials, linking, and the deletion of an account.
//
// "common-getToken" believes the device id that it is sent. That is why the server listens on loopback unless its
// operator says otherwise.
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

Json Describe(const Accounts& accounts, const std::string& uid, const std::string& idToken = {}) {
  Json reply{{"uid", uid}, {"providers", accounts.Providers(uid)}};
  if (!idToken.empty()) reply["idToken"] = idToken;
  return reply;
}

}  // namespace

std::string SignedInUid(Database& database, const Request& request) {
  const auto header = request.headers.find("authorization");
  return Accounts(database).UidOf(header == request.headers.end() ? std::string() : BearerOf(header->second));
}

void AddAuthEndpoints(Router& router, Database& database) {
  const Accounts accounts(database);
  const SocialNetwork network(database);

  router.AddFunction("common-getToken", [accounts](const Request& request) {
    return Json{{"code", 0}, {"token", accounts.CustomToken(request.IdField("deviceId"), request.now)}};
  });

  router.Add("POST", "/auth/signInWithCustomToken", [accounts](const Request& request) {
    const Accounts::Session session =
        accounts.SignInWithCustomToken(TextMember(request.JsonBody(), "token"), request.now);
    return Describe(accounts, session.uid, session.idToken);
  });

  router.Add("POST", "/auth/signInWithCredential", [accounts, network](const Request& request) {
    const std::string subject = SubjectOf(network, request.JsonBody(), request.now);
    const Accounts::Session session = accounts.SignInWithProvider(Accounts::kFacebook, subject);
    return Describe(accounts, session.uid, session.idToken);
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
  router.AddGameCall("revokeTokens", [accounts](const Request& request) {
    accounts.RevokeDevice(SenderOf(request.JsonBody()));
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
