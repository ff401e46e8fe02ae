/*
 * Starts the backend inside the test process on a temporary data folder and checks it from
 * outside, over HTTP, through operator actions and through command lines. The data folder links
 * the two sides: what an operator action or a command leaves there shows up in a server's replies,
 * even if that server starts later. Calls that need a device's sign-in go through SignedInDevices,
 * which works on an HTTP client, which in turn needs the URL of a running server, so they are made
 * in that order. Several tests also check that a refused request or a failed command leaves the
 * stored state as it was.
 */
#include "backend/server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "backend/operator/command_line.h"
#include "backend/operator/operator.h"
#include "backend/operator/patch_signer.h"
#include "backend/state/players.h"
#include "signed_in_devices.h"
#include "support/full_disk.h"

namespace zg::backend {
namespace {

using testing::HasSubstr;

// The last three digits are not zero, so a reply whose time was cut to whole seconds,
// 1781000000000, would not compare equal.
constexpr std::int64_t kNow = 1'781'000'000'123;

// The members depend on each other in the order they are declared: the server needs the folder,
// the client the server's URL, the devices the client. They are destroyed in reverse, so the
// server is gone before its folder is deleted.
struct RunningServer : testing::Test {
  RunningServer() { server.SetTime(kNow); }

  /// The reply's body as JSON, and its status. The call is device-1's.
  std::pair<int, Json> Post(const std::string& path, const std::string& body,
                            const std::string& type = "application/json") {
    const httplib::Result result = devices.Post("device-1", path, body, type);
    // Status 0 stands for no reply at all. It fails both an exact check and a check for the range
    // 400 to 499.
    if (!result) return {0, Json()};
    // With exceptions off, a body that is not JSON becomes a discarded value instead of ending the
    // test, and is_object() is then false for it.
    return {result->status, Json::parse(result->body, nullptr, false)};
  }

  QTemporaryDir folder;
  Server server{folder.path().toStdString()};
  httplib::Client client{server.Url()};
  SignedInDevices devices{client};
};

// The members are merged last, so one that repeats a default key, such as "version", replaces the
// default.
Json Login(const std::string& device, const Json& members) {
  Json message = {{"uuid", device}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}};
  message.update(members);
  return message;
}

TEST_F(RunningServer, EveryJsonReplyCarriesTheServerTimeAlsoARefusal) {
  const std::string form = "application/x-www-form-urlencoded";
  // The last two are malformed on purpose: a JSON body that breaks off after its first key, and a
  // form without clientId. The unknown function covers the 404 path.
  const std::pair<int, Json> replies[] = {
      Post("/functions/common-serverTime", Dump(Login("device-1", Json::object()))),
      Post("/functions/reg-getGameIdAndroid", "clientId=device-1&firebaseId=&release=1", form),
      Post("/functions/no-such-function", "{}"),
      Post("/game/login", "{\"uuid\":"),
      Post("/functions/reg-getGameIdAndroid", "firebaseId=", form),
  };
  for (const auto& [status, reply] : replies) {
    ASSERT_TRUE(reply.is_object()) << status;
    // A reply without the field yields 0 here, which differs from kNow, so a missing time is
    // reported with its status rather than thrown.
    EXPECT_EQ(reply.value("serverTime", std::int64_t{0}), kNow) << status;
  }
  EXPECT_EQ(replies[0].first, 200);
  EXPECT_EQ(replies[2].first, 404);
  EXPECT_EQ(replies[3].first, 400);
  EXPECT_EQ(replies[4].first, 400);
}

TEST(DamagedDatabase, IsSetAsideAndTheServerStartsAfresh) {
  const QTemporaryDir folder;
  const std::filesystem::path dataDir = folder.path().toStdString();
  const std::string path = dataDir / "backend.db";
  {
    // The server must be destroyed at the end of this block, before the file is read, so that the
    // bytes taken below are those of a closed database.
    Server server(dataDir);
    httplib::Client client(server.Url());
    SignedInDevices devices(client);
    ASSERT_EQ(
        devices.Post("device-1", "/game/login", Dump(Login("device-1", Json::object())), "application/json")->status,
        200);
  }
  std::string sound;
  {
    std::ifstream file(path, std::ios::binary);
    sound.assign(std::istreambuf_iterator<char>(file), {});
  }
  constexpr std::size_t kPage = 4096;
  // Three pages, 12288 bytes, are enough for the damages to differ: garbling from the second page
  // on hits at least two pages, and half the file still holds the whole first page.
  ASSERT_GE(sound.size(), 3 * kPage);
  // As the disk may leave it: some garbled pages, its header, or half of it.
  const auto garble = [&](std::size_t from, std::size_t to) {
    std::string damaged = sound;
    for (std::size_t at = from; at < to && at < damaged.size(); ++at) damaged[at] = static_cast<char>(at * 7);
    return damaged;
  };
  const std::pair<const char*, std::string> damages[] = {
      {"garbled pages", garble(kPage, sound.size())},
      {"garbled header", garble(0, 100)},
      {"cut short", sound.substr(0, sound.size() / 2)},
  };
  for (const auto& [name, damaged] : damages) {
    SCOPED_TRACE(name);
    // Clears what the previous round left, its set-aside file included, so the expected name ends
    // in 1 in each round.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove(entry.path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the server opens the file.
    std::ofstream(path, std::ios::binary) << damaged;

    Server server(dataDir);
    httplib::Client client(server.Url());
    // A fresh start: the device is new to the server again, and signs in anew.
    SignedInDevices devices(client);
    const auto reply =
        devices.Post("device-1", "/game/login", Dump(Login("device-1", Json::object())), "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // A missing file reads as an empty string, which cannot equal the damaged bytes, so the
    // comparison also proves that the file exists under this name.
    std::ifstream aside(path + ".damaged-1", std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(aside), {}) == damaged);  // unchanged, and not shown
  }
}

TEST_F(RunningServer, AMalformedOrOversizedMessageGetsA4xxAndChangesNothing) {
  ASSERT_EQ(Post("/game/login", Dump(Login("device-1", {{"name", "Mia"}, {"defaultIcon", 3}}))).first, 200);
  // Reads the stored profile over a database connection of its own, not through a reply, so a
  // change behind a refusal would show.
  const auto profile = [&] {
    Database database(server.DataDir());
    return Players(database).Profile("device-1");
  };
  const Json before = profile();

  const std::string tooLong(600, 'x');
  const std::string huge(2 << 20, ' ');
  // The first body pairs the overlong name with a new icon, so storing just the part that fits
  // would change the profile. The last is more than 2 MiB long because of its padding.
  for (const std::string& body : {Dump(Login("device-1", {{"name", tooLong}, {"defaultIcon", 5}})),
                                  Dump(Login("device-1", {{"defaultIcon", "fünf"}})), std::string("[1,2]"),
                                  Dump(Login("", {{"name", "Nobody"}})), "{\"name\":\"Lea\"," + huge + "}"}) {
    const int status = Post("/game/updateRoleinfo", body).first;
    EXPECT_GE(status, 400) << body.substr(0, 80);
    EXPECT_LT(status, 500) << body.substr(0, 80);
  }
  EXPECT_EQ(profile(), before);
}

TEST_F(RunningServer, HandsEachGiftOutOnceAlsoToAGameId) {
  const std::string form = "application/x-www-form-urlencoded";
  const std::string gameId =
      Post("/functions/reg-getGameIdAndroid", "clientId=device-1&firebaseId=&release=1", form).second["gameId"];
  // The gift is addressed to the game id but fetched below with the device id, so the server has
  // to match the two.
  Operator(server.DataDir()).PostGift(gameId, {.props = {{10010, 100}, {10003, 2}}, .level = 20});

  const Json first = Post("/functions/common-compensation", "deviceId=device-1", form).second;
  EXPECT_EQ(first["code"], 0);
  // Ids and counts are two parallel lists joined by "&" in the order posted: 10010 goes with 100,
  // and 10003 with 2.
  EXPECT_EQ(first["porpID"], "10010&10003");
  EXPECT_EQ(first["count"], "100&2");
  EXPECT_EQ(first["LeveNum"], "20");
  EXPECT_EQ(Post("/functions/common-compensation", "deviceId=device-1", form).second["code"], 1);
  // The request is still signed in as device-1, so asking for another device's gifts is forbidden.
  EXPECT_EQ(Post("/functions/common-compensation", "deviceId=device-2", form).first, 403);
}

TEST_F(RunningServer, ThePublishedNameIsNewForEveryContentAndTheFileIsServedUnderIt) {
  Operator operation(server.DataDir());
  const std::string name = operation.Publish("StaticDB", "1.2.3", "Static.db", "first");
  EXPECT_THAT(name, testing::MatchesRegex("Static-[0-9a-f]{8}\\.db"));
  // The same bytes give the same name again, so publishing twice is harmless to a client that
  // already knows the name.
  EXPECT_EQ(operation.Publish("StaticDB", "1.2.3", "Static.db", "first"), name);
  EXPECT_NE(operation.Publish("StaticDB", "1.2.3", "Static.db", "second"), name);

  EXPECT_EQ(client.Get("/storage/android/12310/" + name)->body, "first");
  EXPECT_EQ(client.Get("/db/clientConfig/android/12310")->status, 200);
  EXPECT_EQ(client.Get("/db/players")->status, 401);  // Only the client configuration is public.
  for (const auto& [resource, version, file] : {std::tuple{"Dynamic", "1.2.3", "a.db"},
                                                {"StaticDB", "1.2", "../a.db"},
                                                {"StaticDB", "1.x", "a.db"},
                                                {"StaticDB", "1.2.3", ".hidden"}}) {
    EXPECT_ANY_THROW(operation.Publish(resource, version, file, "bytes")) << resource << ' ' << version << ' ' << file;
  }
}

struct CommandLine : testing::Test {
  // Both streams are emptied first, so after a run they hold the output of that run alone. The
  // callback matters for "serve": it gets the running server, and the tests make their requests
  // inside it.
  int Run(std::vector<std::string> arguments, const std::function<void(Server&)>& untilStopped = {}) {
    out.str({});
    err.str({});
    return RunCommandLine(arguments, out, err, untilStopped);
  }

  QTemporaryDir folder;
  std::string dataDir = folder.path().toStdString();
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CommandLine, TheOperatorsActionsReachAServedGame) {
  ASSERT_EQ(Run({"announce", "--data-dir", dataDir, "Neue Level!"}), 0) << err.str();
  ASSERT_EQ(Run({"require-version", "--data-dir", dataDir, "1.4"}), 0) << err.str();
  ASSERT_EQ(Run({"post-gift", "--data-dir", dataDir, "device-1", "--prop", "10010:50", "--segment", "1006"}), 0)
      << err.str();

  Json config;
  Json gift;
  // Port 0 lets the system pick a free port, so the client takes the address from the server. The
  // replies are stored outside the callback and checked once the command has ended.
  const int status = Run({"serve", "--data-dir", dataDir, "--port", "0"}, [&](Server& server) {
    httplib::Client client(server.Url());
    SignedInDevices devices(client);
    const std::string form = "application/x-www-form-urlencoded";
    config = Json::parse(client.Post("/functions/server-getcommonServerConfig", "os=0&version=1.0", form)->body);
    gift = Json::parse(
        client.Post("/functions/common-compensation", devices.Bearer("device-1"), "deviceId=device-1", form)->body);
  });
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_THAT(out.str(), testing::StartsWith("http://127.0.0.1:"));
  EXPECT_EQ(config["announcement"], "Neue Level!");
  EXPECT_EQ(config["minVersion"], "1.4");
  EXPECT_EQ(gift["porpID"], "10010");
  EXPECT_EQ(gift["tagId"], "1006");

  ASSERT_EQ(Run({"announce", "--data-dir", dataDir, ""}), 0);
  EXPECT_EQ(Run({"list-rows", "--data-dir", dataDir}), 0);
  EXPECT_EQ(out.str(), "");
}

TEST_F(CommandLine, RefusesWhatDoesNotFitAndChangesNothing) {
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"dance", "--data-dir", dataDir},
      {"announce", "Hallo"},
      {"announce", "--data-dir", dataDir, "Hallo", "extra"},
      {"require-version", "--data-dir", dataDir, "neu"},
      {"post-gift", "--data-dir", dataDir, "device-1", "--prop", "viele"},
      {"post-gift", "--data-dir", dataDir, "device-1"},
      {"post-gift", "--data-dir", dataDir, "device-1", "--props", "1:1"},
      {"publish", "--data-dir", dataDir, "StaticDB", "1.0.0", dataDir + "/missing.db"},
      {"serve", "--data-dir", dataDir, "--port", "http"},
  };
  for (const std::vector<std::string>& arguments : wrong) {
    EXPECT_NE(Run(arguments), 0) << testing::PrintToString(arguments);
    EXPECT_FALSE(err.str().empty());
  }
  Json gift;
  // Among the refused commands were post-gift calls for device-1, and code 1 shows that none of
  // them left a gift. If the server never started, gift would stay null and the check would fail
  // too.
  Run({"serve", "--data-dir", dataDir}, [&](Server& server) {
    httplib::Client client(server.Url());
    SignedInDevices devices(client);
    gift = Json::parse(client
                           .Post("/functions/common-compensation", devices.Bearer("device-1"), "deviceId=device-1",
                                 "application/x-www-form-urlencoded")
                           ->body);
  });
  EXPECT_EQ(gift["code"], 1);
}

TEST_F(CommandLine, SignsPatchesWithAKeyFromAFile) {
  const std::string keyFile = dataDir + "/key";
  ASSERT_EQ(Run({"make-key", "--out", keyFile}), 0) << err.str();
  std::string key;
  // Reading with >> stops at white space, so a line end in the file does not become part of the
  // key.
  std::ifstream(keyFile) >> key;
  EXPECT_EQ(out.str(), PatchSigner(key).PublicKey() + "\n");
  EXPECT_EQ(std::filesystem::status(keyFile).permissions() & std::filesystem::perms::others_all,
            std::filesystem::perms::none);

  const std::string patch = dataDir + "/GameCode.patch.bytes";
  std::ofstream(patch) << "patch";
  ASSERT_EQ(Run({"sign-patch", "--key-file", keyFile, "--out", dataDir + "/fix.zip", "1.0.0", patch}), 0) << err.str();
  EXPECT_TRUE(std::filesystem::file_size(dataDir + "/fix.zip") > 0);
  // The private key must not appear in what signing prints, on either stream.
  EXPECT_THAT(out.str() + err.str(), testing::Not(HasSubstr(key)));

  // The key file is passed as the patch itself: the command must fail and leave no archive behind.
  EXPECT_NE(Run({"sign-patch", "--key-file", keyFile, "--out", dataDir + "/bad.zip", "1.0.0", keyFile}), 0);
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/bad.zip"));

  // On a full disk a new key and a new archive fail, and the old ones stay as they were, with nothing beside them.
  const auto read = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string oldKey = read(keyFile);
  const std::string oldArchive = read(dataDir + "/fix.zip");
  {
    // The full disk lasts as long as this object, so the block ends before the files are read
    // back.
    const test::FullDisk full;
    EXPECT_NE(Run({"make-key", "--out", keyFile}), 0);
    EXPECT_NE(Run({"sign-patch", "--key-file", keyFile, "--out", dataDir + "/fix.zip", "1.0.1", patch}), 0);
  }
  EXPECT_EQ(read(keyFile), oldKey);
  EXPECT_EQ(read(dataDir + "/fix.zip"), oldArchive);
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    EXPECT_EQ(entry.path().string().find(".new-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace zg::backend
