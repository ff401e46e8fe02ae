// The social network's graph, as far as the game uses it: its test accounts, the profile, the friends and the
// revocation of the game's permissions. An access token travels as a bearer token; only a name and its password get
// one, and the account list shows the caller no account but the one that its token proves.
#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/social_network.h"
#include "backend/state/tokens.h"

namespace zg::backend {
namespace {

constexpr std::size_t kMaxNameBytes = 64;

std::string UserOf(const SocialNetwork& network, const Request& request) {
  const auto header = request.headers.find("authorization");
  const std::optional<std::string> user =
      network.UserOf(header == request.headers.end() ? std::string() : BearerOf(header->second), request.now);
  if (!user) throw Refusal("the access token is not valid", 401);
  return *user;
}

std::string NameOf(const Request& request) {
  const std::string& name = request.Field("name");
  if (name.empty() || name.size() > kMaxNameBytes) throw Refusal("the name is empty or too long");
  return name;
}

Json ToJson(const SocialNetwork::Login& login) {
  return Json{{"userId", login.userId}, {"accessToken", login.accessToken}, {"expires", login.expires}};
}

}  // namespace

void AddSocialEndpoints(Router& router, Database& database) {
  const SocialNetwork network(database);

  router.Add("GET", "/graph/accounts", [network](const Request& request) {
    const auto header = request.headers.find("authorization");
    const std::optional<std::string> user =
        network.UserOf(header == request.headers.end() ? std::string() : BearerOf(header->second), request.now);
    return Json{{"data", user ? Json::array({network.Profile(*user)}) : Json::array()}};
  });

  router.Add("POST", "/graph/accounts", [network](const Request& request) {
    return ToJson(network.Create(NameOf(request), request.Field("password"), request.now));
  });

  router.Add("POST", "/graph/login", [network](const Request& request) {
    return ToJson(network.LogIn(NameOf(request), request.Field("password"), request.now));
  });

  router.Add("GET", "/graph/me",
             [network](const Request& request) { return network.Profile(UserOf(network, request)); });
  router.Add("GET", "/graph/me/friends",
             [network](const Request& request) { return network.Others(UserOf(network, request)); });
  router.Add("DELETE", "/graph/me/permissions", [network](const Request& request) {
    network.Revoke(UserOf(network, request));
    return Json{{"success", true}};
  });
}

}  // namespace zg::backend
