// The level, badge and friends lists of a fixed set of players, reply for reply, as they are kept in
// rank_lists_expected.txt: their rows, order and ties, the own place and the texts.
#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "backend/operator/operator.h"
#include "backend/server.h"
#include "backend/state/database.h"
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
  RankLists() { server.SetTime(kNow); }

  Json Call(const std::string& device, const std::string& call, const Json& members) {
    Json message = {{"uuid", device}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}};
    message.update(members);
    const httplib::Headers headers = {{"Authorization", "Bearer " + devices.IdToken(device)}, {"Host", kHost}};
    const httplib::Result result = client.Post("/game/" + call, headers, Dump(message), "application/json");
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
    Operator(server.DataDir()).SetMaxLevel(1500);
    for (std::string& line : Replies(AsksAfterMoreLevels())) lines.push_back(std::move(line));
    return lines;
  }

  QTemporaryDir folder;
  Server server{folder.path().toStdString()};
  httplib::Client client{server.Url()};
  SignedInDevices devices{client};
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
  UploadFixture();
  ExpectSameLines(AllReplies(), ExpectedLines());
}

}  // namespace
}  // namespace zg::backend
