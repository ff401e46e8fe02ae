// What one player can make the shared backend keep or show: the size of a cloud tree and of a stored file, and the
// values of a rank-list row.
#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>

#include "backend/operator/operator.h"
#include "backend/refusal.h"
#include "backend/server.h"
#include "backend/state/cloud_tree.h"
#include "backend/state/file_storage.h"
#include "backend/tournament/rank_values.h"

namespace zg::backend {
namespace {

using testing::HasSubstr;

// Runs a real server and talks to it over HTTP. Where a test needs to see or change the stored
// state itself, it opens the server's data folder with a database object of its own.
struct Limits : testing::Test {
  // Zero stands for no answer at all, so a broken connection never equals an expected status.
  int Status(const httplib::Result& result) { return result ? result->status : 0; }

  /// The cloud sign-in of a device: its uid and id token.
  Json SignInDevice(const std::string& device) {
    // No secret is sent or kept here, so this works only for a device's first sign-in; a test must
    // hold on to the session it gets.
    const httplib::Result token = client.Post("/functions/common-getToken", httplib::Params{{"deviceId", device}});
    const httplib::Result session = client.Post(
        "/auth/signInWithCustomToken", Dump({{"token", Json::parse(token->body)["token"]}}), "application/json");
    return Json::parse(session->body);
  }

  // The relative path is appended to the root of the session's own tree and starts with a slash;
  // left empty, it addresses the whole tree.
  int Write(const std::string& method, const Json& session, const std::string& relative, const Json& value) {
    const std::string path = "/db/Product/Users/" + session["uid"].get<std::string>() + "/Android" + relative;
    const httplib::Headers bearer{{"Authorization", "Bearer " + session["idToken"].get<std::string>()}};
    const std::string body = Dump({{"value", value}});
    return Status(method == "PUT" ? client.Put(path, bearer, body, "application/json")
                                  : client.Patch(path, bearer, body, "application/json"));
  }

  Json Tree(const Json& session) {
    Database database(server.DataDir());
    return CloudTree(database).Get("Product/Users/" + session["uid"].get<std::string>() + "/Android");
  }

  /// A game-server call of `device`, signed in as the game does, and its reply.
  Json Call(const std::string& name, const std::string& device, Json members) {
    // One session per device is kept for the whole test, because a second sign-in without the
    // secret would be refused.
    if (!sessions.contains(device)) sessions[device] = SignInDevice(device);
    // The common fields go in last and overwrite members of the same name. The uuid must be the
    // device that the token was issued to.
    members.update({{"uuid", device}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}});
    const httplib::Headers bearer{{"Authorization", "Bearer " + sessions[device]["idToken"].get<std::string>()}};
    const httplib::Result result = client.Post("/game/" + name, bearer, Dump(members), "application/json");
    // A reply that is not JSON gives a discarded value instead of an exception, and a missing
    // reply gives null.
    return result ? Json::parse(result->body, nullptr, false) : Json();
  }

  // The server keeps its data in the folder and the client needs the server's address, so the
  // members must stay in this order.
  QTemporaryDir folder;
  Server server{folder.path().toStdString()};
  httplib::Client client{server.Url()};
  std::map<std::string, Json> sessions;
};

TEST_F(Limits, ACloudTreeStaysBelowItsCapAndARefusedWriteChangesNothing) {
  const Json player = SignInDevice("device-a");
  const Json other = SignInDevice("device-b");
  const std::string chunk(900'000, 'x');  // A request takes at most 1 MiB.
  ASSERT_EQ(Write("PUT", player, "/UserData", {{"Coin", 300}}), 200);
  for (int index = 0; index < 4; ++index)
    ASSERT_EQ(Write("PUT", player, "/Filler/" + std::to_string(index), chunk), 200) << index;
  const Json before = Tree(player);

  testing::internal::CaptureStderr();
  // Four chunks make 3,600,000 bytes and fit; a fifth would bring the tree to 4,500,000 and over
  // the cap.
  EXPECT_EQ(Write("PUT", player, "/Filler/4", chunk), 413);
  // The small change travels with the one that is too large. Coin must still be 300 afterwards,
  // which the comparison of the whole tree covers.
  EXPECT_EQ(Write("PATCH", player, "", {{"Filler/5", chunk}, {"UserData/Coin", 0}}), 413);
  EXPECT_EQ(
      Status(client.Post("/functions/common-getToken", std::string(2 << 20, 'x'), "application/x-www-form-urlencoded")),
      413);
  // Ends the capture that began before the refusals, so the log holds the messages of all three.
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("tree of " + player["uid"].get<std::string>()));
  EXPECT_THAT(log, HasSubstr("larger than 1 MiB"));
  EXPECT_EQ(Tree(player), before) << "nothing of the refused writes stays";

  // Overwriting and deleting within the cap go on, and the other account has its own cap.
  EXPECT_EQ(Write("PUT", player, "/Filler/0", chunk), 200);
  // Null deletes the third filler while the fourth comes in, so the tree still holds four chunks.
  // This passes only if the cap is measured on the outcome, not on what is added.
  EXPECT_EQ(Write("PATCH", player, "", {{"Filler/3", nullptr}, {"Filler/4", chunk}}), 200);
  EXPECT_EQ(Write("PUT", other, "/Filler/0", chunk), 200);
}

TEST_F(Limits, AFileLargerThanTheGameTakesIsNeverStored) {
  Database database(server.DataDir());
  const FileStorage storage(database);
  testing::internal::CaptureStderr();
  // Caught by hand, not with EXPECT_THROW, so that the status can be checked too.
  try {
    storage.Put("ChapterBackground/huge.jpg", std::string(FileStorage::kMaxFileBytes + 1, 'x'));
    ADD_FAILURE() << "stored";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.Status(), 413);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("huge.jpg"));
  EXPECT_FALSE(storage.Get("ChapterBackground/huge.jpg"));
  // A file of exactly the maximum size is accepted; the refused one was a single byte longer.
  storage.Put("ChapterBackground/fits.jpg", std::string(FileStorage::kMaxFileBytes, 'x'));
  EXPECT_EQ(Status(client.Get("/storage/ChapterBackground/huge.jpg")), 404);
  EXPECT_EQ(client.Get("/storage/ChapterBackground/fits.jpg")->body.size(), FileStorage::kMaxFileBytes);
}

TEST_F(Limits, ARankListRowShowsNoMoreThanTheGameCanReach) {
  // Type "0" is the name shown. The value under "4" appears in the level list and the one under
  // "5" in the medal list, as the honest player's 640 and 120 show below.
  ASSERT_EQ(Call("uploadDataByType", "boaster", {{"typeValue", {{"0", "Angeber"}, {"4", "99999"}, {"5", "9999999"}}}})
                .value("resultCode", -1),
            0);
  ASSERT_EQ(Call("uploadDataByType", "honest", {{"typeValue", {{"0", "Ehrlich"}, {"4", "640"}, {"5", "120"}}}})
                .value("resultCode", -1),
            0);
  // Asks as a third device, so the rows are what another player sees. A name that is not listed
  // gives null, which equals none of the expected values.
  const auto row = [&](const std::string& list, const std::string& name) {
    const Json reply = Call(list, "viewer", {{"region", "-1"}});
    for (const Json& entry : reply["list"])
      if (entry["name"] == name) return entry;
    return Json();
  };
  EXPECT_EQ(row("getLevelAndMasterLevel", "Angeber")["maxValue"], RankValues::kShippedMainLevels);
  EXPECT_EQ(row("getMedalPersonalMedal", "Angeber")["maxValue"], RankValues::kMaxBadgePoints);
  EXPECT_EQ(row("getLevelAndMasterLevel", "Ehrlich")["maxValue"], 640);
  EXPECT_EQ(row("getMedalPersonalMedal", "Ehrlich")["maxValue"], 120);
  // The figure beside the list, which is the caller's own, is bounded in the same way.
  EXPECT_EQ(Call("getLevelAndMasterLevel", "boaster", {{"region", "-1"}})["maxValue"], RankValues::kShippedMainLevels);

  // When the operator offers more levels, the bound follows, and the value as sent shows up to it.
  Operator(server.DataDir()).SetMaxLevel(1500);
  EXPECT_EQ(row("getLevelAndMasterLevel", "Angeber")["maxValue"], 1500);
}

}  // namespace
}  // namespace zg::backend
