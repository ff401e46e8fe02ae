// The level, badge and friends lists of a fixed set of players, reply for reply, as they are kept in
// rank_lists_expected.txt: their rows, order and ties, the own place and the texts.
#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "backend/operator/operator.h"
#include "backend/server.h"
#include "backend/state/database.h"
#include "backend/tournament/public_face.h"
#include "backend/tournament/rank_rows.h"
#include "backend/tournament/rank_values.h"
#include "signed_in_devices.h"

namespace zg::backend {
namespace {

constexpr std::int64_t kNow = 1'798'502'400'000;  // 2026-12-29, 00:00 UTC.
constexpr auto kExpected = ZG_SOURCE_DIR "/tests/backend/rank_lists_expected.txt";
constexpr auto kHost = "ranks.test:8080";  // Where the rivals' photos are, whatever port the server has.

/// One upload of rank values, as "uploadDataByType" takes it.
struct Upload {
  std::string device;
  Json typeValue;
};

/// Ties in every key, values beyond the bounds, players without a name, a region or a list's value, device ids that
/// sort before, among and after the stand-ins that other viewers see, and a player who changed region and level.
std::vector<Upload> Fixture() {
  std::vector<Upload> uploads;
  const char* regions[] = {"DE", "AT", "CH"};
  for (int index = 0; index < 72; ++index) {
    Json values = Json::object();
    const std::string number = std::to_string(index);
    if (index % 9 == 1) values["0"] = "player-" + number;  // The device id: others see a neutral name.
    if (index % 9 > 1) values["0"] = "Name " + number;
    values["1"] = std::to_string(index % 6 + 1);
    if (index < 5) values["2"] = "fb-" + number;
    values["4"] = std::to_string(index % 8 == 7 ? 1000 + index : 50 + index % 8 * 130);
    if (index % 6 != 0) values["5"] = std::to_string(index % 5 * 45);
    values["6"] = std::to_string(index * 3);
    if (index % 4 != 3) values["7"] = regions[index % 4];
    if (index % 10 == 0) values["8"] = "http://pictures.test/" + number + ".png";
    if (index % 8 >= 6) values["9"] = std::to_string(index % 4);
    uploads.push_back({"player-" + number, values});
  }
  const std::vector<Upload> specials = {
      {"zz-top", {{"0", "Zed"}, {"4", "570"}, {"5", "90"}, {"7", "DE"}, {"2", "fb-zz"}}},
      {"aa-low", {{"4", "570"}, {"5", "90"}, {"7", "DE"}}},
      {"p-8", {{"0", "p-8"}, {"4", "570"}, {"5", "90"}, {"7", "-1"}}},
      {"boaster", {{"0", "Angeber"}, {"2", "fb-boast"}, {"4", "99999"}, {"5", "9999999"}, {"7", "AT"}, {"9", "7"}}},
      {"badge-only", {{"0", "Medaille"}, {"5", "45"}, {"7", "CH"}}},
      {"name-only", {{"0", "Nur Name"}}},
      {"straggler", {{"0", "Letzte"}, {"4", "1"}, {"5", "0"}, {"7", "DE"}}},
      {"fb-twin-2", {{"0", "Zwilling"}, {"2", "fb-shared"}, {"4", "3"}}},
      {"fb-twin-1", {{"0", "Zwilling"}, {"2", "fb-shared"}, {"4", "3"}}},
      {"fb-empty", {{"0", "Leer"}, {"2", "fb-gone"}}},
      {"fb-empty", {{"2", ""}}},
      {"updater", {{"0", "Umzug"}, {"4", "900"}, {"7", "AT"}}},
      {"updater", {{"4", "12"}, {"7", "CH"}, {"9", "4"}}},
  };
  uploads.insert(uploads.end(), specials.begin(), specials.end());
  return uploads;
}

/// A list call and who asks.
struct Ask {
  std::string viewer;
  std::string call;
  Json members;
};

const std::vector<Ask>& Asks() {
  static const std::vector<Ask> asks = {
      {"zz-top", "getLevelAndMasterLevel", {{"region", "-1"}}},
      {"straggler", "getLevelAndMasterLevel", {{"region", "-1"}}},
      {"p-8", "getLevelAndMasterLevel", {{"region", "-1"}}},
      {"p-8", "getLevelAndMasterLevel", {{"region", "DE"}}},
      {"aa-low", "getLevelAndMasterLevel", {{"region", "DE"}}},
      {"updater", "getLevelAndMasterLevel", {{"region", "CH"}}},
      {"badge-only", "getMedalPersonalMedal", {{"region", "-1"}}},
      {"boaster", "getMedalPersonalMedal", {{"region", "AT"}}},
      {"name-only", "getMedalPersonalMedal", {{"region", "CH"}}},
      {"newcomer", "getLevelAndMasterLevel", {{"region", "XX"}}},
      {"zz-top", "getFriendData", {{"fbId", {"fb-shared", "fb-1", "fb-1", "", "fb-unknown", "fb-3", "fb-boast"}}}},
  };
  return asks;
}

/// Asked again once the operator offers 1500 main levels.
const std::vector<Ask>& AsksAfterMoreLevels() {
  static const std::vector<Ask> asks = {
      {"boaster", "getLevelAndMasterLevel", {{"region", "-1"}}},
      {"boaster", "getFriendData", {{"fbId", {"fb-boast", "fb-2"}}}},
  };
  return asks;
}

struct RankLists : testing::Test {
  void Start() {
    server.emplace(folder.path().toStdString());
    server->SetTime(kNow);
    client.emplace(server->Url());
    devices.emplace(*client);
  }

  Json Call(const std::string& device, const std::string& call, const Json& members) {
    Json message = {{"uuid", device}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}};
    message.update(members);
    const httplib::Headers headers = {{"Authorization", "Bearer " + devices->IdToken(device)}, {"Host", kHost}};
    const httplib::Result result = client->Post("/game/" + call, headers, Dump(message), "application/json");
    if (!result || result->status != 200) {
      ADD_FAILURE() << call << " of " << device << ": " << (result ? result->body : "no reply");
      return Json();
    }
    return Json::parse(result->body);
  }

  void UploadFixture() {
    for (const Upload& upload : Fixture()) {
      ASSERT_EQ(Call(upload.device, "uploadDataByType", {{"typeValue", upload.typeValue}})["resultCode"], 0);
    }
  }

  /// Each reply as lines of text: what was asked, the reply without its list, then each row of its list.
  std::vector<std::string> Replies(const std::vector<Ask>& asks) {
    std::vector<std::string> lines;
    for (const Ask& ask : asks) {
      Json reply = Call(ask.viewer, ask.call, ask.members);
      lines.push_back("== " + ask.call + ' ' + Dump(ask.members) + " asked by " + ask.viewer);
      const Json list = reply["list"];
      reply.erase("list");
      reply.erase("serverTime");
      lines.push_back(Dump(reply));
      for (const Json& row : list) lines.push_back(Dump(row));
    }
    return lines;
  }

  std::vector<std::string> AllReplies() {
    std::vector<std::string> lines = Replies(Asks());
    Operator(server->DataDir()).SetMaxLevel(1500);
    for (std::string& line : Replies(AsksAfterMoreLevels())) lines.push_back(std::move(line));
    return lines;
  }

  QTemporaryDir folder;
  std::optional<Server> server;
  std::optional<httplib::Client> client;
  std::optional<SignedInDevices> devices;
};

std::vector<std::string> ExpectedLines() {
  std::ifstream file(kExpected);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

/// Compares line by line, and names the first lines that differ.
void ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // ZG_WRITE_EXPECTED=1 writes what the lists are now, when they are meant to change.
  if (std::getenv("ZG_WRITE_EXPECTED") != nullptr) {
    std::ofstream file(kExpected);
    for (const std::string& line : actual) file << line << '\n';
    GTEST_SKIP() << "wrote " << kExpected;
  }
  ASSERT_FALSE(expected.empty()) << kExpected << " is missing";
  int shown = 0;
  for (std::size_t index = 0; index < std::max(actual.size(), expected.size()) && shown < 5; ++index) {
    const std::string got = index < actual.size() ? actual[index] : "(nothing)";
    const std::string want = index < expected.size() ? expected[index] : "(nothing)";
    if (got == want) continue;
    ADD_FAILURE() << "line " << index + 1 << "\n  is:        " << got << "\n  should be: " << want;
    ++shown;
  }
}

TEST_F(RankLists, EveryListOfTheFixtureIsAsItWas) {
  Start();
  UploadFixture();
  ExpectSameLines(AllReplies(), ExpectedLines());
}

TEST_F(RankLists, AStateThatAnOlderVersionKeptListsTheSame) {
  {  // It kept the values alone, as sent.
    Database database(folder.path().toStdString());
    database.Run(
        "CREATE TABLE rank_values (device TEXT NOT NULL, key INTEGER NOT NULL, value TEXT NOT NULL, "
        "PRIMARY KEY (device, key))");
    for (const Upload& upload : Fixture()) {
      for (const auto& [key, value] : upload.typeValue.items()) {
        database.Run("REPLACE INTO rank_values VALUES (?, ?, ?)", upload.device, std::stoi(key), value);
      }
    }
  }
  Start();
  ExpectSameLines(AllReplies(), ExpectedLines());
}

TEST_F(RankLists, RowsOrderedUnderOtherBoundsAreOrderedAnewWhenAServerStarts) {
  Start();
  UploadFixture();
  {  // As a version whose content paid fewer badge points left them.
    Database database(folder.path().toStdString());
    RankRows(database).Bound(RankValues::kShippedMainLevels, 40);
  }
  {
    const Server another(folder.path().toStdString());
  }
  ExpectSameLines(AllReplies(), ExpectedLines());
}

/// Writers and readers at once, each on a connection of its own, several of them on one device's row.
struct RankListsUnderLoad : testing::Test {
  static constexpr int kDevices = 12;
  static constexpr int kRounds = 20;

  RankListsUnderLoad() {
    server.SetTime(kNow);
    httplib::Client client(server.Url());
    SignedInDevices devices(client);
    for (int index = 0; index < kDevices; ++index) tokens[Device(index)] = devices.IdToken(Device(index));
    tokens["onlooker"] = devices.IdToken("onlooker");
  }

  static std::string Device(int index) { return "device-" + std::to_string(index); }

  /// A call on a connection of the caller's own.
  Json Call(httplib::Client& client, const std::string& device, const std::string& call, const Json& members) const {
    Json message = {{"uuid", device}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}};
    message.update(members);
    const httplib::Headers bearer = {{"Authorization", "Bearer " + tokens.at(device)}};
    const httplib::Result result = client.Post("/game/" + call, bearer, Dump(message), "application/json");
    return result && result->status == 200 ? Json::parse(result->body) : Json();
  }

  /// What is wrong with a list that `device` asked for: rows out of order or out of count, or an own place that the
  /// rows do not show. Empty when nothing is.
  static std::string FaultOf(const Json& reply, const std::string& device) {
    if (!reply.contains("list")) return "no list";
    const Json& list = reply["list"];
    std::optional<Json> own;
    for (std::size_t index = 0; index < list.size(); ++index) {
      const Json& row = list[index];
      if (row["rank"] != index + 1) return "rank " + Dump(row["rank"]) + " in row " + std::to_string(index + 1);
      if (row["uuid"] == device) own = row;
      if (index == 0) continue;
      const Json& above = list[index - 1];
      const auto key = [](const Json& entry) {
        return std::tuple(entry["maxValue"].get<std::int64_t>(), entry["masterLevel"].get<std::int64_t>(),
                          entry["uuid"].get<std::string>());
      };
      if (key(above) <= key(row)) return "row " + std::to_string(index + 1) + " is out of order";
    }
    if (!own) return "no own row";
    if ((*own)["rank"] != reply["rank"] || (*own)["maxValue"] != reply["maxValue"]) {
      return "the own place " + Dump(reply["rank"]) + " is not the own row's " + Dump((*own)["rank"]);
    }
    return {};
  }

  QTemporaryDir folder;
  Server server{folder.path().toStdString()};
  std::map<std::string, std::string> tokens;
};

TEST_F(RankListsUnderLoad, EveryPlaceAgreesWithItsListAndNoWriteIsLost) {
  std::mutex faultsMutex;
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& what) {
    const std::scoped_lock lock(faultsMutex);
    faults.push_back(what);
  };
  std::latch start(2 * kDevices);
  std::vector<std::thread> threads;
  for (int index = 0; index < kDevices; ++index) {
    const std::string device = Device(index);
    // One writer raises the device's level and moves it between two regions; after each upload it reads its lists.
    threads.emplace_back([&, device, index] {
      httplib::Client client(server.Url());
      start.arrive_and_wait();
      for (int round = 1; round <= kRounds; ++round) {
        const std::string region = round % 2 == 0 ? "DE" : "AT";
        const std::int64_t level = index * 7 % 5 * 10 + round;  // Ties between devices come and go.
        const Json values = {{"4", std::to_string(level)}, {"7", region}};
        if (Call(client, device, "uploadDataByType", {{"typeValue", values}})["resultCode"] != 0) fault("an upload");
        for (const std::string& asked : {std::string("-1"), region}) {
          const Json reply = Call(client, device, "getLevelAndMasterLevel", {{"region", asked}});
          if (const std::string what = FaultOf(reply, device); !what.empty())
            fault(device + " in " + asked + ": " + what);
          if (reply.value("maxValue", std::int64_t{-1}) != level) fault(device + " does not see its level");
        }
      }
    });
    // Another renames the same device meanwhile, which touches the same row.
    threads.emplace_back([&, device] {
      httplib::Client client(server.Url());
      start.arrive_and_wait();
      for (int round = 1; round <= kRounds; ++round) {
        const Json values = {{"0", "Name " + std::to_string(round)}};
        if (Call(client, device, "uploadDataByType", {{"typeValue", values}})["resultCode"] != 0) fault("a rename");
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(faults, testing::IsEmpty());

  // Every device's last name and level stayed, and the places count every player once.
  httplib::Client client(server.Url());
  const Json world = Call(client, "onlooker", "getLevelAndMasterLevel", {{"region", "-1"}});
  EXPECT_EQ(world["rank"], kDevices + 40 + 1);
  for (int index = 0; index < kDevices; ++index) {
    const auto row =
        std::ranges::find(world["list"], Json(PublicId(Device(index))), [](const Json& r) { return r["uuid"]; });
    ASSERT_NE(row, world["list"].end()) << Device(index);
    EXPECT_EQ((*row)["name"], "Name " + std::to_string(kRounds));
    EXPECT_EQ((*row)["maxValue"], index * 7 % 5 * 10 + kRounds);
    EXPECT_EQ((*row)["region"], kRounds % 2 == 0 ? "DE" : "AT");
    for (const char* region : {"-1", "DE"}) {
      const Json own = Call(client, Device(index), "getLevelAndMasterLevel", {{"region", region}});
      EXPECT_EQ(FaultOf(own, Device(index)), "") << Device(index) << " in " << region;
    }
  }
}

}  // namespace
}  // namespace zg::backend
