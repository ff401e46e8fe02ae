// The game id, the login and the public profile.
#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/players.h"

namespace zg::backend {
namespace {

// Counted in bytes, so a text in a multibyte script reaches it with fewer characters; exactly 512
// still passes.
constexpr std::size_t kMaxTextBytes = 512;

/// The members of a profile that `message` has.
Json ProfileMembers(const Json& message) {
  Json members = Json::object();
  for (const char* name : {"name", "picUrl", "region", "facebookId"}) {
    // An absent member stays out of the result, while a null one becomes an empty text.
    if (!message.contains(name)) continue;
    const std::string text = message[name].is_null() ? "" : TextMember(message, name);
    if (text.size() > kMaxTextBytes) throw Refusal(std::string(name) + " is too long");
    members[name] = text;
  }
  for (const char* name :
       {"defaultIcon", "frameId", "crownLevel", "curMedal", "curTrophy", "curLevel", "masterLevel"}) {
    if (message.contains(name)) members[name] = IntMember(message, name);
  }
  return members;
}

}  // namespace

void AddPlayerEndpoints(Router& router, Database& database) {
  const Players players(database);

  router.AddFunction("reg-getGameIdAndroid", [players, &database](const Request& request) {
    return Json{{"code", 0}, {"gameId", players.GameId(ActingDevice(database, request, request.IdField("clientId")))}};
  });

  const auto storeProfile = [players, &database](const Request& request) {
    const Json message = request.JsonBody();
    // Both arguments are evaluated before the update runs, so a wrong device or a bad member
    // refuses the call with nothing stored.
    players.UpdateProfile(ActingDevice(database, request, SenderOf(message)), ProfileMembers(message));
    return Json{{"resultCode", 0}};
  };
  router.AddGameCall("login", [storeProfile, &database](const Request& request) {
    // This must come first: it checks that the sender is the caller's own device, which the next
    // line relies on when it uses the sender unchecked.
    Json reply = storeProfile(request);
    reply.update(TournamentLoginMembers(database, SenderOf(request.JsonBody()), request.now));
    return reply;
  });
  // The same handler as in the login, without the tournament members.
  router.AddGameCall("updateRoleinfo", storeProfile);
}

}  // namespace zg::backend
