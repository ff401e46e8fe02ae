// Who may act for a player: every call that does carries the player's id token, and only the device that proved
// itself for that token's session is the player.
#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>

#include "backend/operator/operator.h"
#include "backend/server.h"
#include "backend/state/accounts.h"
#include "backend/state/database.h"
#include "backend/state/tokens.h"
#include "signed_in_devices.h"

namespace zg::backend {
namespace {

constexpr std::int64_t kMonday = 1'798'416'000'000;  // 2026-12-28, 00:00 UTC: a tournament runs.
constexpr std::int64_t kNow = kMonday + 3'600'000;
constexpr auto kForm = "application/x-www-form-urlencoded";
constexpr auto kJson = "application/json";

Json Message(const std::string& device, const Json& members = Json::object()) {
  Json message = {{"uuid", device}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}};
  message.update(members);
  return message;
}

struct PlayerAccess : testing::Test {
  PlayerAccess() {
    server.SetTime(kNow);
    victim = devices.SignIn("victim");
    attacker = devices.SignIn("attacker");
    tree = "/db/Product/Users/" + victim["uid"].get<std::string>() + "/Android";
    // The victim's progress: a tree, a profile, a tournament seat and a gift that waits.
    Post("victim", "PUT", tree, Dump(Json{{"value", {{"UserData", {{"Coin", 5000}, {"Level", 812}}}}}}));
    Post("victim", "POST", "/game/login", Dump(Message("victim", {{"name", "Vera"}})));
    joined = Json::parse(Post("victim", "POST", "/game/enterGroup", Dump(Message("victim", {{"score", 3}}))).body);
    Operator(server.DataDir()).PostGift("victim", {.props = {{10010, 5000}}});
  }

  struct Reply {
    int status = 0;
    std::string body;
  };

  Reply Send(const std::string& method, const std::string& path, const std::string& body, const std::string& token,
             const std::string& type = kJson) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    httplib::Result result = method == "GET"     ? client.Get(path, headers)
                             : method == "PUT"   ? client.Put(path, headers, body, type)
                             : method == "PATCH" ? client.Patch(path, headers, body, type)
                                                 : client.Post(path, headers, body, type);
    if (!result) return {};
    return {result->status, result->body};
  }

  Reply Post(const std::string& device, const std::string& method, const std::string& path, const std::string& body,
             const std::string& type = kJson) {
    return Send(method, path, body, devices.IdToken(device), type);
  }

  /// Every row of every table, to show that a refusal changed nothing.
  std::vector<Json> Stored() {
    Database database(server.DataDir());
    std::vector<Json> rows;
    for (const Json& table : database.Run("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
      const std::string name = table["name"];
      for (Json& row : database.Run(("SELECT * FROM \"" + name + "\" ORDER BY 1").c_str())) {
        row["table"] = name;
        rows.push_back(std::move(row));
      }
    }
    return rows;
  }

  QTemporaryDir folder;
  Server server{folder.path().toStdString()};
  httplib::Client client{server.Url()};
  SignedInDevices devices{client};
  Json victim;
  Json attacker;
  Json joined;
  std::string tree;
};

TEST_F(PlayerAccess, EveryCallThatActsForAPlayerRefusesAMissingForgedExpiredOrForeignToken) {
  struct Call {
    std::string method;
    std::string path;
    std::string body;
    std::string type = kJson;
    /// Whether the call names its player: then another player's token is refused too. The others act for whoever
    /// the token names, so a foreign token can only reach its own account.
    bool namesPlayer = true;
  };
  const std::string chamId = std::to_string(joined["chamId"].get<int>());
  const std::vector<Call> calls = {
      {"POST", "/functions/reg-getGameIdAndroid", "clientId=victim&firebaseId=&release=1", kForm},
      {"POST", "/functions/common-compensation", "deviceId=victim", kForm},
      {"POST", "/game/login", Dump(Message("victim", {{"name", "Taken"}}))},
      {"POST", "/game/updateRoleinfo", Dump(Message("victim", {{"name", "Taken"}}))},
      {"POST", "/game/enterGroup", Dump(Message("victim", {{"score", 9}}))},
      {"POST", "/game/uploadScore", Dump(Message("victim", {{"score", 99}, {"roomId", joined["roomId"]}}))},
      {"POST", "/game/getRankList",
       Dump(Message("victim", {{"chamId", joined["chamId"]}, {"roomId", joined["roomId"]}}))},
      {"POST", "/game/awardAndRank", Dump(Message("victim", {{"chamId", joined["chamId"]}}))},
      {"POST", "/game/award", Dump(Message("victim", {{"chamId", joined["chamId"]}}))},
      {"POST", "/game/uploadDataByType", Dump(Message("victim", {{"typeValue", {{"4", "1"}}}}))},
      {"POST", "/game/getLevelAndMasterLevel", Dump(Message("victim", {{"region", "-1"}}))},
      {"POST", "/game/getMedalPersonalMedal", Dump(Message("victim", {{"region", "-1"}}))},
      {"POST", "/game/getFriendData", Dump(Message("victim", {{"fbId", Json::array()}}))},
      {"GET", tree, ""},
      {"PUT", tree + "/UserData", Dump(Json{{"value", {{"Coin", 0}, {"Level", 1}}}})},
      {"PATCH", tree, Dump(Json{{"value", {{"UserData/Coin", 0}}}})},
      {"GET", "/auth/user", "", kJson, false},
      {"POST", "/auth/link", Dump(Json{{"provider", "facebook.com"}, {"accessToken", "x"}}), kJson, false},
      {"POST", "/auth/delete", "{}", kJson, false},
      {"POST", "/game/revokeTokens", Dump(Message("victim", {{"code", ""}}))},
  };
  const std::string forged(64, 'a');
  const std::string victimToken = victim["idToken"];
  const std::string attackerToken = attacker["idToken"];
  const std::vector<Json> before = Stored();

  for (const Call& call : calls) {
    const auto refused = [&](const std::string& token, int status, const char* what) {
      EXPECT_EQ(Send(call.method, call.path, call.body, token, call.type).status, status) << what << ' ' << call.path;
    };
    refused({}, 401, "no token");
    refused(forged, 401, "a forged token");
    server.SetTime(kNow + Accounts::kIdTokenMilliseconds);
    refused(victimToken, 401, "an expired token");
    server.SetTime(kNow);
    if (call.namesPlayer) refused(attackerToken, 403, "another player's token");
    EXPECT_EQ(Stored(), before) << call.path;
  }
  // The same calls with the player's own token go through, the last of them taking the player's tokens back.
  for (const Call& call : calls) {
    const bool taken = call.path == "/auth/delete";  // Not before the revocation, which must still find its player.
    if (!taken)
      EXPECT_EQ(Send(call.method, call.path, call.body, victimToken, call.type).status,
                call.path == "/auth/link" ? 401 : 200)
          << call.path;  // The link's credential is no real one.
  }
  EXPECT_EQ(Send("GET", tree, "", victimToken).status, 401);
}

TEST_F(PlayerAccess, ADeviceIdAloneGetsNobodyIntoItsAccount) {
  // The attacker knows the victim's id, as others see it on the settings page or in a support mail.
  for (const std::string& form : {"deviceId=victim", "deviceId=victim&secret=", "deviceId=victim&secret=00ff"}) {
    const Reply token = Send("POST", "/functions/common-getToken", form, {}, kForm);
    EXPECT_EQ(token.status, 401) << form;
    EXPECT_THAT(token.body, testing::Not(testing::HasSubstr("\"token\""))) << form;
  }
  // Not even with a session of the attacker's own, which only a device without a secret may use as its proof.
  EXPECT_EQ(Send("POST", "/functions/common-getToken", "deviceId=victim", attacker["idToken"], kForm).status, 401);
  const std::string attackerToken = attacker["idToken"];
  const Json credential = {{"provider", "facebook.com"}, {"accessToken", "forged"}, {"deviceId", "victim"}};
  EXPECT_EQ(Send("POST", "/auth/signInWithCredential", Dump(credential), {}).status, 401);

  // With the secret the device itself gets in, and its tree is as it was.
  const Json again = devices.SignIn("victim");
  EXPECT_EQ(again["uid"], victim["uid"]);
  EXPECT_EQ(Json::parse(Send("GET", tree + "/UserData", "", again["idToken"]).body)["value"],
            (Json{{"Coin", 5000}, {"Level", 812}}));
  const Json gift =
      Json::parse(Send("POST", "/functions/common-compensation", "deviceId=victim", again["idToken"], kForm).body);
  EXPECT_EQ(gift["code"], 0);
  EXPECT_EQ(gift["count"], "5000");
}

TEST_F(PlayerAccess, AnIdTokenLastsAnHourAndTheRefreshTokenRenewsItUntilItIsRevoked) {
  const auto user = [&](const std::string& token) { return Send("GET", "/auth/user", "", token).status; };
  const std::string refresh = victim["refreshToken"];
  EXPECT_EQ(victim["expiresIn"], 3600);

  server.SetTime(kNow + Accounts::kIdTokenMilliseconds - 1);
  EXPECT_EQ(user(victim["idToken"]), 200);
  server.SetTime(kNow + Accounts::kIdTokenMilliseconds);
  EXPECT_EQ(user(victim["idToken"]), 401);

  const Json renewed = Json::parse(
      Send("POST", "/auth/refresh", Dump(Json{{"refreshToken", refresh}, {"deviceId", "victim"}}), {}).body);
  EXPECT_EQ(renewed["uid"], victim["uid"]);
  EXPECT_EQ(user(renewed["idToken"]), 200);
  // The renewed session still acts for the device that proved itself.
  EXPECT_EQ(
      Send("POST", "/game/updateRoleinfo", Dump(Message("victim", {{"name", "Vera"}})), renewed["idToken"]).status,
      200);
  // A refresh token of the attacker's does not renew into the victim's device.
  const Json other = Json::parse(
      Send("POST", "/auth/refresh", Dump(Json{{"refreshToken", attacker["refreshToken"]}, {"deviceId", "victim"}}), {})
          .body);
  EXPECT_EQ(Send("POST", "/game/updateRoleinfo", Dump(Message("victim", {{"name", "Taken"}})), other["idToken"]).status,
            403);

  ASSERT_EQ(Send("POST", "/game/revokeTokens", Dump(Message("victim", {{"code", ""}})), renewed["idToken"]).status,
            200);
  EXPECT_EQ(user(renewed["idToken"]), 401);
  EXPECT_EQ(Send("POST", "/auth/refresh", Dump(Json{{"refreshToken", refresh}}), {}).status, 401);
  EXPECT_EQ(user(other["idToken"]), 200);  // The attacker's own session is the attacker's affair.
}

TEST_F(PlayerAccess, ASocialSignInActsForTheDeviceWhoseSecretItNames) {
  // The victim links a social account; the attacker's device, which knows its credential, joins it.
  const std::string social =
      Json::parse(client.Post("/graph/accounts", httplib::Params{{"name", "Anna"}, {"password", "Sommer-Regen-7"}})
                      ->body)["accessToken"];
  const Json credential = {{"provider", "facebook.com"}, {"accessToken", social}};
  ASSERT_EQ(Send("POST", "/auth/link", Dump(credential), victim["idToken"]).status, 200);

  Json proved = credential;
  proved["deviceId"] = "attacker";
  proved["secret"] = devices.Secret("attacker");
  const Json joined = Json::parse(Send("POST", "/auth/signInWithCredential", Dump(proved), {}).body);
  ASSERT_EQ(joined["uid"], victim["uid"]);
  const auto rename = [&](const std::string& device, const Json& session) {
    return Send("POST", "/game/updateRoleinfo", Dump(Message(device, {{"name", "Zweit"}})), session["idToken"]).status;
  };
  // One account, but each device its own player on the game server.
  EXPECT_EQ(rename("attacker", joined), 200);
  EXPECT_EQ(rename("victim", joined), 403);

  // A credential that names a device without its secret acts for no device.
  Json unproved = credential;
  unproved["deviceId"] = "victim";
  const Json nobody = Json::parse(Send("POST", "/auth/signInWithCredential", Dump(unproved), {}).body);
  EXPECT_EQ(rename("victim", nobody), 403);
  EXPECT_EQ(Send("GET", tree + "/UserData/Coin", "", nobody["idToken"]).status, 200);  // The account's tree it reaches.
}

TEST(OlderState, LetsItsDevicesProveThemselvesOnceWithTheTokensTheyKept) {
  // As an older version kept it: accounts without a secret, and id tokens that never expired.
  QTemporaryDir folder;
  const std::string legacy(64, 'c');
  {
    Database database(folder.path().toStdString());
    database.Run("CREATE TABLE accounts (uid TEXT PRIMARY KEY, device TEXT UNIQUE)");
    database.Run(
        "CREATE TABLE account_tokens (hash TEXT PRIMARY KEY, uid TEXT NOT NULL, custom INTEGER NOT NULL, expires "
        "INTEGER)");
    database.Run("INSERT INTO accounts VALUES ('old-uid', 'old-device')");
    database.Run("INSERT INTO account_tokens VALUES (?, 'old-uid', 0, NULL)", TokenHash(legacy));
  }
  Server server(folder.path().toStdString());
  httplib::Client client(server.Url());
  const auto post = [&](const std::string& path, const std::string& body, const std::string& token = {},
                        const std::string& type = kJson) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    const httplib::Result result = client.Post(path, headers, body, type);
    return std::pair(result ? result->status : 0, result ? Json::parse(result->body, nullptr, false) : Json());
  };

  // The old id token no longer serves as one, and the device id alone gets no token.
  EXPECT_EQ(post("/auth/link", Dump(Json{{"provider", "facebook.com"}, {"accessToken", "x"}}), legacy).first, 401);
  EXPECT_EQ(post("/functions/common-getToken", "deviceId=old-device", {}, kForm).first, 401);

  // It renews its session once, as a refresh token, which then acts for the account's own device.
  const auto [renewed, session] =
      post("/auth/refresh", Dump(Json{{"refreshToken", legacy}, {"deviceId", "old-device"}}));
  ASSERT_EQ(renewed, 200);
  EXPECT_EQ(session["uid"], "old-uid");
  const std::string idToken = session["idToken"];
  EXPECT_EQ(post("/game/updateRoleinfo", Dump(Message("old-device", {{"name", "Olli"}})), idToken).first, 200);

  // With that session the device claims its secret, once; from then on the secret is its proof.
  const auto [status, claimed] = post("/functions/common-getToken", "deviceId=old-device", idToken, kForm);
  ASSERT_EQ(status, 200);
  ASSERT_TRUE(claimed.contains("secret"));
  EXPECT_EQ(post("/functions/common-getToken", "deviceId=old-device", idToken, kForm).first, 401);
  const auto [proved, token] = post("/functions/common-getToken",
                                    "deviceId=old-device&secret=" + claimed["secret"].get<std::string>(), {}, kForm);
  EXPECT_EQ(proved, 200);
  EXPECT_FALSE(token.contains("secret"));
}

}  // namespace
}  // namespace zg::backend
