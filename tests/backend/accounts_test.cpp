/*
 * Exercises sign-in, cloud-tree access, social linking and account deletion by handing requests
 * straight to the router, with no network between. Signing in takes two steps: a device trades its
 * id and secret for a custom token, and that token for a session whose id token later calls carry.
 * A refused request throws, and StatusOf turns the exception into a status to compare. Each test
 * has a database of its own in a temporary folder.
 */
#include "backend/state/accounts.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"

namespace zg::backend {
namespace {

struct AccountsBackend : testing::Test {
  // The order of these three members matters: the database opens inside the folder, and the router
  // is built on the database.
  QTemporaryDir folder;
  Database database{folder.path().toStdString()};
  Router router = MakeRouter(database);

  Json Call(const std::string& method, const std::string& path, const Json& body = Json::object(),
            const std::string& idToken = {}, std::map<std::string, std::string> fields = {}) {
    // Every request is sent at the same fixed time, so no token expires in the course of a test.
    Request request{.method = method, .path = path, .fields = std::move(fields), .body = Dump(body), .now = 1000};
    if (!idToken.empty()) request.headers["authorization"] = "Bearer " + idToken;
    return router.Answer(request, database).json;
  }

  /// Signs a device in as the cloud client would: a custom token for its id and secret, then an id token.
  Json SignInDevice(const std::string& device) {
    return Call("POST", "/auth/signInWithCustomToken", {{"token", CustomToken(device)}});
  }

  std::string CustomToken(const std::string& device) {
    std::map<std::string, std::string> form = {{"deviceId", device}};
    // A device's first request goes out without a secret, and the reply brings one. Later requests
    // must send it, so signing in "device-a" twice works only because it is remembered here.
    if (secrets.contains(device)) form["secret"] = secrets[device];
    const Json token = Call("POST", "/functions/common-getToken", {}, {}, form);
    if (token.contains("secret")) secrets[device] = token["secret"];
    return token["token"];
  }

  std::map<std::string, std::string> secrets;

  // Registers a social account and returns its access token, which the link and sign-in calls take
  // as the credential.
  std::string SocialToken(const std::string& name) {
    return Call("POST", "/graph/accounts", {}, {}, {{"name", name}, {"password", "Sommer-Regen-7"}})["accessToken"]
        .get<std::string>();
  }

  // A result of 200 means only that nothing was thrown. Exceptions other than Refusal pass through
  // and fail the test.
  int StatusOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const Refusal& refusal) {
      return refusal.Status();
    }
    return 200;
  }
};

TEST_F(AccountsBackend, ADeviceKeepsItsAccountAndTokensAreSingleUseAndStoredHashed) {
  const Json first = SignInDevice("device-a");
  const Json again = SignInDevice("device-a");
  EXPECT_EQ(first["uid"], again["uid"]);
  EXPECT_NE(first["idToken"], again["idToken"]);
  EXPECT_NE(SignInDevice("device-b")["uid"], first["uid"]);

  // Fetched apart from SignInDevice, so the very same token can be handed in twice: the first
  // exchange goes through, the second is refused.
  const std::string token = CustomToken("device-a");
  Call("POST", "/auth/signInWithCustomToken", {{"token", token}});
  EXPECT_EQ(StatusOf([&] { Call("POST", "/auth/signInWithCustomToken", {{"token", token}}); }), 401);

  // Neither the tokens of the first session nor the spent custom token may appear in the table as
  // they were issued.
  for (const Json& row : database.Run("SELECT hash FROM account_tokens")) {
    EXPECT_NE(row["hash"], first["idToken"]);
    EXPECT_NE(row["hash"], first["refreshToken"]);
    EXPECT_NE(row["hash"], token);
  }
  for (const Json& row : database.Run("SELECT secret FROM accounts")) EXPECT_NE(row["secret"], secrets["device-a"]);
}

TEST_F(AccountsBackend, AnAccountReadsAndWritesOnlyItsOwnTree) {
  const Json a = SignInDevice("device-a");
  const Json b = SignInDevice("device-b");
  const std::string treeA = "/db/Product/Users/" + a["uid"].get<std::string>() + "/Android";
  const std::string tokenA = a["idToken"];
  const std::string tokenB = b["idToken"];

  Call("PUT", treeA + "/PreCheck", {{"value", {{"Device", "device-a"}, {"GlobalVersion", 1}}}}, tokenA);
  // The keys of a PATCH are paths below the address, and only what they name changes:
  // GlobalVersion goes from 1 to 2 while Device keeps its value.
  Call("PATCH", treeA, {{"value", {{"UserData/Coin", 300}, {"PreCheck/GlobalVersion", 2}}}}, tokenA);
  EXPECT_EQ(Call("GET", treeA + "/PreCheck", {}, tokenA)["value"],
            (Json{{"Device", "device-a"}, {"GlobalVersion", 2}}));
  EXPECT_EQ(Call("GET", treeA + "/UserData/Coin", {}, tokenA)["value"], 300);

  // The first two use another account's token on this tree. The third reaches into it from the
  // shared parent, the fourth climbs out of the caller's own tree with "../", and the last writes
  // to the common configuration.
  const std::vector<std::function<void()>> refused = {
      [&] { Call("GET", treeA, {}, tokenB); },
      [&] { Call("PUT", treeA + "/UserData/Coin", {{"value", 1}}, tokenB); },
      [&] { Call("PATCH", "/db/Product/Users", {{"value", {{a["uid"].get<std::string>() + "/Android", 1}}}}, tokenB); },
      [&] { Call("PATCH", treeA, {{"value", {{"../../" + b["uid"].get<std::string>(), 1}}}}, tokenA); },
      [&] { Call("PUT", "/db/clientConfig/android", {{"value", 1}}, tokenA); },
  };
  // Any error status will do here; the index in the message tells which attempt got through.
  for (std::size_t index = 0; index < refused.size(); ++index) EXPECT_GE(StatusOf(refused[index]), 400) << index;
  EXPECT_EQ(StatusOf([&] { Call("GET", treeA); }), 401);
  // The configuration can be read without a token, and the null value shows that the refused write
  // left nothing there.
  EXPECT_EQ(Call("GET", "/db/clientConfig/android")["value"], Json());
  EXPECT_EQ(Call("GET", treeA + "/UserData/Coin", {}, tokenA)["value"], 300);
}

TEST_F(AccountsBackend, ASocialCredentialLinksOnceAndSignsInToItsAccountEverywhere) {
  const Json a = SignInDevice("device-a");
  const std::string social = SocialToken("Anna");
  const Json credential{{"provider", "facebook.com"}, {"accessToken", social}};

  EXPECT_EQ(Call("POST", "/auth/link", credential, a["idToken"])["providers"], Json::array({"facebook.com"}));
  const Json b = SignInDevice("device-b");
  // The credential already belongs to the first account, so a second one cannot take it over.
  EXPECT_EQ(StatusOf([&] { Call("POST", "/auth/link", credential, b["idToken"]); }), 409);

  // The refused device signs in with the credential and reaches the first device's account.
  EXPECT_EQ(Call("POST", "/auth/signInWithCredential", credential)["uid"], a["uid"]);
  EXPECT_EQ(StatusOf([&] {
              Call("POST", "/auth/signInWithCredential", {{"provider", "facebook.com"}, {"accessToken", "forged"}});
            }),
            401);

  // Withdrawing the permissions at the social service voids the access token, so a credential that
  // worked before is now refused.
  Call("DELETE", "/graph/me/permissions", {}, social);
  EXPECT_EQ(StatusOf([&] { Call("POST", "/auth/signInWithCredential", credential); }), 401);
}

TEST_F(AccountsBackend, DeletingAnAccountTakesItsTreeAndTokens) {
  const Json a = SignInDevice("device-a");
  const std::string tree = "/db/Product/Users/" + a["uid"].get<std::string>() + "/Android";
  Call("PUT", tree + "/UserData", {{"value", {{"Coin", 5}}}}, a["idToken"]);
  Call("POST", "/auth/delete", {}, a["idToken"]);
  EXPECT_EQ(StatusOf([&] { Call("GET", tree, {}, a["idToken"]); }), 401);
  // Read from the table itself, as the deleted account's token no longer opens the tree. Paths are
  // stored without the leading "/db/".
  EXPECT_TRUE(database.Run("SELECT * FROM cloud_leaves WHERE path LIKE 'Product/%'").empty());
}

}  // namespace
}  // namespace zg::backend
