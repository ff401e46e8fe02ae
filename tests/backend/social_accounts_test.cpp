// The social test accounts over real HTTP, as an attacker on a shared backend would try them.
#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>

#include "backend/server.h"
#include "backend/state/cloud_tree.h"

namespace zg::backend {
namespace {

// At least eight characters long, because a seven-character password is refused with 400 further
// down. Anna, Lea and Ben all use it, so the second test can compare the stored hashes of two
// equal passwords.
constexpr auto kAnnasPassword = "Annas-geheimes-Wort";

// Gives a test its own server on an empty data folder and reduces HTTP exchanges to a status and
// parsed JSON, so a refusal can be checked as easily as a success.
struct SharedBackend : testing::Test {
  // Status 0 is no HTTP status, so a request that got no reply fails any comparison with an
  // expected code.
  struct Reply {
    int status = 0;
    Json json;
  };

  // Parses without exceptions: a body that is not JSON becomes a discarded value, on which
  // `contains` is false, and the test goes on to report the status.
  Reply Send(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, Json::parse(result->body, nullptr, false)};
  }
  Reply PostForm(const std::string& path, const httplib::Params& fields) { return Send(client.Post(path, fields)); }
  Reply PostJson(const std::string& path, const Json& body, const std::string& bearer = {}) {
    return Send(client.Post(path, Headers(bearer), Dump(body), "application/json"));
  }
  Reply Get(const std::string& path, const std::string& bearer = {}) { return Send(client.Get(path, Headers(bearer))); }

  // An empty token sends no Authorization header at all, which keeps "no proof" and "a forged
  // proof" apart as two cases.
  static httplib::Headers Headers(const std::string& bearer) {
    return bearer.empty() ? httplib::Headers() : httplib::Headers{{"Authorization", "Bearer " + bearer}};
  }

  /// The cloud sign-in of a device: its uid and id token.
  Json SignInDevice(const std::string& device) {
    // Sends no secret and drops one that the reply may carry, unlike SignedInDevices, so it is
    // meant for a single sign-in per device.
    const Reply token = PostForm("/functions/common-getToken", {{"deviceId", device}});
    return PostJson("/auth/signInWithCustomToken", {{"token", token.json["token"]}}).json;
  }

  // Reads the data folder through a second database connection instead of HTTP, so the result does
  // not depend on what a token is allowed to see.
  Json Tree(const std::string& uid) {
    Database database(server.DataDir());
    return CloudTree(database).Get("Product/Users/" + uid + "/Android");
  }

  // The order of these members matters: the server needs the folder's path and the client the
  // server's URL. Destruction runs backwards, so the server is gone before its folder is removed.
  QTemporaryDir folder;
  Server server{folder.path().toStdString()};
  httplib::Client client{server.Url()};
};

TEST_F(SharedBackend, NobodyButItsOwnerGetsIntoASocialAccount) {
  // Anna connects her device to her social account, and her progress is in the cloud.
  const Reply made = PostForm("/graph/accounts", {{"name", "Anna"}, {"password", kAnnasPassword}});
  ASSERT_EQ(made.status, 200);
  const std::string annasToken = made.json["accessToken"];
  const Json device = SignInDevice("annas-device");
  const std::string uid = device["uid"];
  const Json credential{{"provider", "facebook.com"}, {"accessToken", annasToken}};
  // Linking takes two proofs: the device's id token as bearer and the social token in the body.
  ASSERT_EQ(PostJson("/auth/link", credential, device["idToken"]).status, 200);
  const std::string tree = "/db/Product/Users/" + uid + "/Android";
  // Gives the tree a known content, which is compared as a whole after the refused requests.
  ASSERT_EQ(Send(client.Put(tree + "/UserData", Headers(device["idToken"]), Dump({{"value", {{"Coin", 5000}}}}),
                            "application/json"))
                .status,
            200);

  // The attacker has an account of their own, and knows Anna's name.
  const std::string attackersToken =
      PostForm("/graph/accounts", {{"name", "Mallory"}, {"password", "Mallorys-Wort-1"}}).json["accessToken"];
  // Without a valid token the list is empty rather than an error; with one it holds the caller's
  // own account and not Anna's.
  EXPECT_EQ(Get("/graph/accounts").json["data"], Json::array());
  EXPECT_EQ(Get("/graph/accounts", attackersToken).json["data"].size(), 1U);
  EXPECT_EQ(Get("/graph/accounts", attackersToken).json["data"][0]["name"], "Mallory");
  EXPECT_EQ(Get("/graph/accounts", "forged").json["data"], Json::array());

  // A missing password field is a malformed request (400), an empty one merely a wrong password
  // (401). Names are case-sensitive, and an unknown name gets the same status as a wrong password.
  const std::vector<std::pair<httplib::Params, int>> logins = {
      {{{"name", "Anna"}}, 400},
      {{{"name", "Anna"}, {"password", ""}}, 401},
      {{{"name", "Anna"}, {"password", "Annas-geheimes-Wor"}}, 401},
      {{{"name", "anna"}, {"password", kAnnasPassword}}, 401},
      {{{"name", "Nobody"}, {"password", kAnnasPassword}}, 401},
  };
  for (const auto& [fields, status] : logins) {
    const Reply reply = PostForm("/graph/login", fields);
    // Params is a multimap sorted by key, so its first entry is "name" and a failure prints the
    // name that was tried.
    EXPECT_EQ(reply.status, status) << fields.begin()->second;
    EXPECT_FALSE(reply.json.contains("accessToken"));
  }
  EXPECT_EQ(PostForm("/graph/accounts", {{"name", "Anna"}, {"password", "Mallorys-Wort-2"}}).status, 409);
  EXPECT_EQ(PostForm("/graph/accounts", {{"name", "Kurz"}, {"password", "1234567"}}).status, 400);

  // No forged or foreign proof reaches Anna's account, her tree or her permissions.
  EXPECT_EQ(PostJson("/auth/signInWithCredential", {{"provider", "facebook.com"}, {"accessToken", "forged"}}).status,
            401);
  // Mallory's token is genuine, so the request itself may succeed; what counts is that it does not
  // lead to Anna's uid.
  EXPECT_EQ(PostJson("/auth/signInWithCredential", {{"provider", "facebook.com"}, {"accessToken", attackersToken}})
                    .json["uid"] == uid,
            false);
  // Three kinds of missing proof: no token, an unknown one, and a genuine token of the wrong kind.
  EXPECT_EQ(PostJson("/auth/delete", Json::object()).status, 401);
  EXPECT_EQ(PostJson("/auth/delete", Json::object(), "forged").status, 401);
  EXPECT_EQ(PostJson("/auth/delete", Json::object(), annasToken).status, 401) << "a social token is no id token";
  EXPECT_EQ(Send(client.Delete("/graph/me/permissions", Headers("forged"))).status, 401);
  EXPECT_EQ(Get("/graph/me", "forged").status, 401);
  EXPECT_EQ(Get("/graph/me/friends").status, 401);
  EXPECT_EQ(Tree(uid), (Json{{"UserData", {{"Coin", 5000}}}}));

  // Anna herself still logs in, on a second device too, and reaches her own account.
  const Reply again = PostForm("/graph/login", {{"name", "Anna"}, {"password", kAnnasPassword}});
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(Get("/graph/me", again.json["accessToken"]).json["name"], "Anna");
  // The link belongs to the account and not to the token it was made with: a token from a later
  // login still leads to the same uid.
  EXPECT_EQ(
      PostJson("/auth/signInWithCredential", {{"provider", "facebook.com"}, {"accessToken", again.json["accessToken"]}})
          .json["uid"],
      uid);
}

TEST_F(SharedBackend, APasswordIsKeptOnlyAsASaltedHashAndAnOldAccountWithoutOneIsClosed) {
  ASSERT_EQ(PostForm("/graph/accounts", {{"name", "Lea"}, {"password", kAnnasPassword}}).status, 200);
  ASSERT_EQ(PostForm("/graph/accounts", {{"name", "Ben"}, {"password", kAnnasPassword}}).status, 200);
  {
    // The block ends the life of this second connection before the server is asked again.
    Database database(server.DataDir());
    const std::vector<Json> rows = database.Run("SELECT name, password FROM social_users ORDER BY name");
    ASSERT_EQ(rows.size(), 2U);
    for (const Json& row : rows) {
      // The encoded argon2id string contains its salt, so two rows with the same password must
      // still differ as text.
      EXPECT_THAT(row["password"].get<std::string>(), testing::StartsWith("$argon2id$"));
      EXPECT_THAT(row["password"].get<std::string>(), testing::Not(testing::HasSubstr(kAnnasPassword)));
    }
    EXPECT_NE(rows[0]["password"], rows[1]["password"]) << "each has its own salt";
    // An account of a backend from before passwords.
    database.Run("INSERT INTO social_users (id, name) VALUES (1, 'Alt')");
  }
  // The inserted row names no password. An empty password must not count as a match for the
  // missing hash, and the name stays taken, so signing up again cannot take the account over.
  EXPECT_EQ(PostForm("/graph/login", {{"name", "Alt"}, {"password", ""}}).status, 401);
  EXPECT_EQ(PostForm("/graph/login", {{"name", "Alt"}, {"password", kAnnasPassword}}).status, 401);
  EXPECT_EQ(PostForm("/graph/accounts", {{"name", "Alt"}, {"password", kAnnasPassword}}).status, 409);
}

}  // namespace
}  // namespace zg::backend
