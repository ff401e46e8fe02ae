/*
 * Drives the tournaments and rank lists of a real server over HTTP, with the server's clock set by
 * hand to place requests before, at and after a tournament's limits. A device joins first, and the
 * reply gives the chamId and roomId that later uploads, rank lists and claims carry back. Game
 * calls go through SignedInDevices, which signs a device in when needed and again when a clock
 * jump has made its token expire. Refusals are checked against the database tables too, read
 * through a second connection. The operator's commands run on the data folder of the live server.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <sstream>

#include "backend/operator/command_line.h"
#include "backend/server.h"
#include "backend/state/database.h"
#include "signed_in_devices.h"

namespace zg::backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Times are in milliseconds, as the server's clock and the configuration's startTime and endTime
// are.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
// 1'798'416'000'000 / 86'400'000 is exactly 20'815 days since 1970-01-01, a Thursday; 20'815 mod 7
// is 4, which makes it a Monday.
constexpr std::int64_t kMonday = 1'798'416'000'000;  // 2026-12-28, 00:00 UTC.
// The badge tournament ends and the weekend tournament starts at this same millisecond.
constexpr std::int64_t kFriday = kMonday + 4 * kDay;
// Ids go up by one per tournament, so by two per week: the next Monday starts kBadgeWeek + 2.
constexpr int kBadgeWeek = 5947;  // The badge tournament of that week; its weekend tournament is the next id.
constexpr int kRoomSize = 30;

// Gives each test a fresh server whose clock stands still enough to reason about: a test moves it
// with SetTime to reach the phase it needs.
struct Tournament : testing::Test {
  // Tuesday, 00:00: the badge tournament runs, and the weekend tournament before it has just left
  // the configuration.
  Tournament() { server.SetTime(kMonday + kDay); }

  // Sends the common fields with `members` merged over them and checks the status. The result is
  // null when no reply came and a discarded value when the body is not JSON, so callers can go on
  // without an exception here.
  Json Call(const std::string& function, const std::string& device, const Json& members = Json::object(),
            int expectedStatus = 200) {
    Json message = {{"uuid", device}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}};
    message.update(members);
    const httplib::Result result = devices.Post(device, "/game/" + function, Dump(message), "application/json");
    EXPECT_TRUE(result);
    // EXPECT_TRUE does not stop the function, so this return keeps the next line from
    // dereferencing a missing reply.
    if (!result) return {};
    EXPECT_EQ(result->status, expectedStatus) << function << ' ' << result->body;
    return Json::parse(result->body, nullptr, false);
  }

  // Asks without a token: the configuration learns the device from the form's userId, so reading
  // it signs nobody in.
  Json Config(const std::string& device) {
    const std::string form = "os=0&release=1&userId=" + device + "&version=1.0.0";
    return Json::parse(
        client.Post("/functions/server-getcommonServerConfig", form, "application/x-www-form-urlencoded")->body);
  }

  /// The player's tournament and room after joining with `score`.
  Json Join(const std::string& device, std::int64_t score) { return Call("enterGroup", device, {{"score", score}}); }

  // `joined` is the reply of Join; both ids must come from it, as a room of another player is
  // refused.
  Json RankList(const std::string& device, const Json& joined) {
    return Call("getRankList", device, {{"chamId", joined["chamId"]}, {"roomId", joined["roomId"]}});
  }

  /// What the tournament tables hold, to show that a refusal changed nothing.
  std::vector<Json> Stored() {
    Database database(server.DataDir());
    // The fixed order makes two snapshots comparable with ==. Tournament entries come first, so
    // element 0 is an entry as soon as somebody has joined.
    std::vector<Json> rows = database.Run("SELECT * FROM tournament_entries ORDER BY device, chamId");
    for (Json& row : database.Run("SELECT * FROM rank_values ORDER BY device, key")) rows.push_back(std::move(row));
    return rows;
  }

  // Members depend on those above them: `devices` keeps a reference to `client`, which needs the
  // server's URL, which needs the folder.
  QTemporaryDir folder;
  Server server{folder.path().toStdString()};
  httplib::Client client{server.Url()};
  SignedInDevices devices{client};
};

// Checks the configuration at the milliseconds where the list changes.
TEST_F(Tournament, OneAlwaysRunsAndTheConfigurationListsTheComingOnesAndTheLastWhileItShows) {
  struct Case {
    std::int64_t now;
    std::vector<int> listed;  // By start.
    int running;
    int kind;
  };
  // The list holds the running tournament, the next two, and the last one for a day after its end.
  // At kMonday + kDay - 1 the weekend tournament kBadgeWeek - 1 is still there; one millisecond
  // later it is gone. At kFriday the badge tournament becomes the last one, so four are listed
  // again.
  const Case cases[] = {
      {kMonday + kDay - 1, {kBadgeWeek - 1, kBadgeWeek, kBadgeWeek + 1, kBadgeWeek + 2}, kBadgeWeek, 1},
      {kMonday + kDay, {kBadgeWeek, kBadgeWeek + 1, kBadgeWeek + 2}, kBadgeWeek, 1},
      {kFriday - 1, {kBadgeWeek, kBadgeWeek + 1, kBadgeWeek + 2}, kBadgeWeek, 1},
      {kFriday, {kBadgeWeek, kBadgeWeek + 1, kBadgeWeek + 2, kBadgeWeek + 3}, kBadgeWeek + 1, 0},
      {kMonday + 7 * kDay, {kBadgeWeek + 1, kBadgeWeek + 2, kBadgeWeek + 3, kBadgeWeek + 4}, kBadgeWeek + 2, 1},
  };
  for (const Case& test : cases) {
    server.SetTime(test.now);
    const Json configs = Config("device-1")["championship"];
    std::vector<int> listed;
    // 0 and -1 match no expected id or kind, so a gap without a running tournament fails the
    // checks below.
    int running = 0;
    int kind = -1;
    for (const Json& config : configs) {
      listed.push_back(config["chamId"]);
      // The start counts and the end does not. At kFriday the badge tournament's endTime equals
      // `now` and is out, while its successor's startTime equals `now` and is in, so exactly one
      // runs.
      if (config["startTime"] <= test.now && test.now < config["endTime"]) {
        EXPECT_EQ(running, 0) << "two run at " << test.now;
        running = config["chamId"];
        kind = config["chamFly"];
      }
    }
    EXPECT_EQ(listed, test.listed) << test.now;
    EXPECT_EQ(running, test.running) << test.now;
    EXPECT_EQ(kind, test.kind) << test.now;
  }
  // The clock still stands at the last case, kMonday + 7 days, so the first entry is the weekend
  // tournament kBadgeWeek + 1.
  const Json config = Config("device-1")["championship"][0];
  EXPECT_EQ(config["scoreTaskType"], "1");
  // This delay is the day for which an ended tournament stays listed.
  EXPECT_EQ(config["delayTime"], kDay);
  EXPECT_THAT(config["award"].get<std::string>(), testing::StartsWith("10010_300,"));
}

// Three weeks later the listing delay is long over, so device-2 no longer sees the tournament;
// device-1 does because it joined.
TEST_F(Tournament, TheConfigurationKeepsListingTheTournamentThatTheDeviceIsIn) {
  ASSERT_EQ(Join("device-1", 3)["chamId"], kBadgeWeek);
  server.SetTime(kMonday + 21 * kDay);
  const auto ids = [](const Json& configs) {
    std::vector<int> ids;
    for (const Json& config : configs) ids.push_back(config["chamId"]);
    return ids;
  };
  EXPECT_THAT(ids(Config("device-1")["championship"]), testing::Contains(kBadgeWeek));
  EXPECT_THAT(ids(Config("device-2")["championship"]), testing::Not(testing::Contains(kBadgeWeek)));
}

// Follows a room from two players among rivals to a full one.
TEST_F(Tournament, PlayersOfOneBackendMeetInOneRoomThatRivalsFill) {
  // Sends the profile before joining, so that the rank rows of the other player have something to
  // show.
  Call("login", "device-2", {{"name", "Lea"}, {"crownLevel", 2}, {"frameId", 3}, {"defaultIcon", 4}});
  const Json first = Join("device-1", 12);
  const Json second = Join("device-2", 40);
  ASSERT_EQ(first["resultCode"], 0);
  EXPECT_EQ(first["chamId"], kBadgeWeek);
  EXPECT_EQ(second["roomId"], first["roomId"]);
  EXPECT_GT(first["rank"], 0);

  const Json reply = RankList("device-1", first);
  ASSERT_EQ(reply["resultCode"], 0);
  const Json& rows = reply["rankList"];
  ASSERT_EQ(rows.size(), kRoomSize);
  int robots = 0;
  int ownRank = 0;
  int otherRank = 0;
  // Ranks must run from 1 without gaps or shared places, and scores must never rise down the list.
  for (std::size_t index = 0; index < rows.size(); ++index) {
    EXPECT_EQ(rows[index]["rankNo"], index + 1);
    if (index > 0) EXPECT_GE(rows[index - 1]["score"], rows[index]["score"]);
    // isRobot is 0 or 1, so the sum counts the rivals.
    robots += rows[index]["isRobot"].get<int>();
    if (rows[index]["uuid"] == "device-1") ownRank = rows[index]["rankNo"];
    if (rows[index]["isRobot"] == 0 && rows[index]["uuid"] != "device-1") {
      otherRank = rows[index]["rankNo"];
      // Another player's device id would let its holder sign in as them.
      EXPECT_THAT(rows[index]["uuid"].get<std::string>(), testing::StartsWith("p-"));
      EXPECT_EQ(rows[index]["score"], 40);
      EXPECT_EQ(rows[index]["name"], "Lea");
      EXPECT_EQ(rows[index]["crownLevel"], 2);
      EXPECT_EQ(rows[index]["frameId"], 3);
      EXPECT_EQ(rows[index]["defaultIcon"], 4);
    }
  }
  // Rivals fill what the two players leave: 30 - 2 = 28.
  EXPECT_EQ(robots, kRoomSize - 2);
  // This rank was given before device-2 came in with 40 points. Its entry takes a rival's seat,
  // and as many rows as before are expected above device-1.
  EXPECT_EQ(ownRank, first["rank"]);
  // Still 0 if no row of another player turned up, in which case the checks inside the loop never
  // ran.
  EXPECT_NE(otherRank, 0);
  // Asking again gives the identical reply: rivals are not drawn anew for a request.
  EXPECT_EQ(Call("getRankList", "device-1", {{"chamId", kBadgeWeek}, {"roomId", first["roomId"]}}), reply);

  // A full room leaves no seat to rivals, and the next player opens another.
  for (int device = 3; device <= kRoomSize; ++device) Join("device-" + std::to_string(device), device);
  // Devices 3 to 30 are 28 more players, which makes 2 + 28 = 30 and leaves no rival.
  const Json full = RankList("device-1", first);
  for (const Json& row : full["rankList"]) EXPECT_EQ(row["isRobot"], 0);
  EXPECT_NE(Join("device-31", 1)["roomId"], first["roomId"]);
}

// Reads one room at several times and compares rival by rival.
TEST_F(Tournament, RivalsScoreMoreAsTheTournamentGoesOnAndTheSameOnEveryBackend) {
  // Goes back to the very start of the tournament before the device joins, so that the rivals have
  // the whole span ahead of them.
  server.SetTime(kMonday);
  const Json joined = Join("device-1", 0);
  // Moves the server's clock as a side effect and leaves it there. Scores are keyed by uuid,
  // because the order of the rows changes as rivals overtake each other.
  const auto rivalScores = [&](std::int64_t now) {
    server.SetTime(now);
    std::map<std::string, std::int64_t> scores;
    const Json reply = RankList("device-1", joined);
    for (const Json& row : reply["rankList"]) {
      if (row["isRobot"] == 1) scores[row["uuid"]] = row["score"];
    }
    return scores;
  };
  const auto early = rivalScores(kMonday + 2 * kHour);
  // 29 different rivals must be there, or the comparisons below would prove little.
  ASSERT_EQ(early.size(), kRoomSize - 1) << joined;
  const auto later = rivalScores(kMonday + 2 * kDay);
  const auto atEnd = rivalScores(kFriday + kHour);
  std::int64_t earlyTotal = 0;
  std::int64_t laterTotal = 0;
  // A single rival may stand still between two readings but never lose points. at() throws when a
  // rival is missing, so the same ones must be present throughout.
  for (const auto& [uuid, score] : later) {
    EXPECT_LE(early.at(uuid), score) << uuid;
    EXPECT_LE(score, atEnd.at(uuid)) << uuid;
    earlyTotal += early.at(uuid);
    laterTotal += score;
  }
  // At least one rival must have gained between the two readings.
  EXPECT_LT(earlyTotal, laterTotal);
  // The clock goes back from after the end to Wednesday and the same scores return: they follow
  // from the time and are not added up from request to request.
  EXPECT_EQ(rivalScores(kMonday + 2 * kDay), later);
}

// Covers who may change a score, in which room, and until when.
TEST_F(Tournament, ScoresGoUpAsNewTotalsAndOnlyIntoTheSendersOwnRoom) {
  const Json joined = Join("device-1", 5);
  const Json roomId = joined["roomId"];
  // 900 replaces the 5 from joining; it is not added to it.
  const Json upload = Call("uploadScore", "device-1", {{"score", 900}, {"roomId", roomId}});
  ASSERT_EQ(upload["resultCode"], 0);
  EXPECT_EQ(upload["rank"], 1);  // No rival gets that far.
  // A lower total is accepted but does not lower the score, so the rank stays 1 and 900 is still
  // stored below.
  EXPECT_EQ(Call("uploadScore", "device-1", {{"score", 100}, {"roomId", roomId}})["rank"], 1);

  // Joining again, as a reply that got lost makes the game do, keeps the room and the score.
  EXPECT_EQ(Join("device-1", 20)["roomId"], roomId);
  const std::vector<Json> before = Stored();
  // device-2 has joined no room, so it may neither write to this one nor read it; device-1 in turn
  // is refused for a room that is not its own. These refusals are a resultCode in a reply with
  // status 200.
  EXPECT_EQ(Call("uploadScore", "device-2", {{"score", 5000}, {"roomId", roomId}})["resultCode"], 1007);
  EXPECT_EQ(Call("getRankList", "device-2", {{"chamId", kBadgeWeek}, {"roomId", roomId}})["resultCode"], 1007);
  EXPECT_EQ(Call("uploadScore", "device-1", {{"score", 950}, {"roomId", roomId.get<int>() + 1}})["resultCode"], 1007);
  EXPECT_EQ(Stored(), before);
  // One row means that the refused calls of device-2 left no entry behind either. Its 900 shows
  // that joining again with 20 did not overwrite the score.
  ASSERT_EQ(before.size(), 1);
  EXPECT_EQ(before[0]["score"], 900);

  // The end itself no longer counts: at exactly Friday, 00:00 an upload is refused with 1006.
  server.SetTime(kFriday);
  EXPECT_EQ(Call("uploadScore", "device-1", {{"score", 950}, {"roomId", roomId}})["resultCode"], 1006);
  EXPECT_EQ(Stored(), before);
}

// Walks through the award in order: too early, ready, claimed, and asked for again.
TEST_F(Tournament, TheAwardOfTheFinalRankIsClaimedOnceAndOnlyByItsPlayer) {
  const Json joined = Join("device-1", 900);
  ASSERT_FALSE(Call("login", "device-1").contains("unClaimedReward"));
  EXPECT_EQ(Call("awardAndRank", "device-1", {{"chamId", kBadgeWeek}})["resultCode"], 1000);  // Not over yet.
  EXPECT_EQ(Call("award", "device-1", {{"chamId", kBadgeWeek}})["resultCode"], 1000);

  server.SetTime(kFriday + kHour);
  const Json final = Call("awardAndRank", "device-1", {{"chamId", kBadgeWeek}});
  EXPECT_EQ(final["resultCode"], 0);
  EXPECT_EQ(final["rank"], 1);
  EXPECT_EQ(final["award"], "10010_300,10011_2,10002_2");
  EXPECT_EQ(final["winPointReward"], 30);

  // Asking for the rank did not claim anything, so the login still reports the award as open.
  const Json login = Call("login", "device-1");
  EXPECT_EQ(login["champUserInfo"]["chamId"], kBadgeWeek);
  EXPECT_EQ(login["champUserInfo"]["roomId"], joined["roomId"]);
  EXPECT_EQ(login["champUserInfo"]["isReward"], 0);
  EXPECT_EQ(login["champUserInfo"]["rank"], 1);
  EXPECT_EQ(login["unClaimedReward"]["award"], final["award"]);
  EXPECT_EQ(login["unClaimedReward"]["winPointReward"], 30);

  // Three outcomes of a claim: 1004 for a device that never joined, 0 for the first claim, 1005
  // for a repeated one.
  EXPECT_EQ(Call("award", "device-2", {{"chamId", kBadgeWeek}})["resultCode"], 1004);
  EXPECT_EQ(Call("award", "device-1", {{"chamId", kBadgeWeek}})["resultCode"], 0);
  EXPECT_EQ(Call("award", "device-1", {{"chamId", kBadgeWeek}})["resultCode"], 1005);

  const Json afterClaim = Call("login", "device-1");
  EXPECT_EQ(afterClaim["champUserInfo"]["isReward"], 1);
  EXPECT_FALSE(afterClaim.contains("unClaimedReward"));
  // The rank stays readable after the claim, but the award is empty and the points are 0, so a
  // repeated request shows nothing to pay out twice.
  const Json again = Call("awardAndRank", "device-1", {{"chamId", kBadgeWeek}});
  EXPECT_EQ(again["rank"], 1);
  EXPECT_EQ(again["award"], "");
  EXPECT_EQ(again["winPointReward"], 0);

  // The weekend tournament runs meanwhile, and the player can enter it.
  EXPECT_EQ(Join("device-1", 1)["chamId"], kBadgeWeek + 1);
}

// The tournament's fields are present in the reply even so; id 0 stands for none.
TEST_F(Tournament, ANewDeviceLogsInWithoutATournament) {
  const Json login = Call("login", "device-9", {{"name", "Mia"}});
  EXPECT_EQ(login["resultCode"], 0);
  EXPECT_EQ(login["champUserInfo"]["chamId"], 0);
  EXPECT_EQ(login["champUserInfo"]["roomId"], 0);
}

// A malformed message gets status 400, unlike a well-formed one that is refused, which gets 200
// with a resultCode.
TEST_F(Tournament, MalformedMessagesGetA4xxAndChangeNothing) {
  const Json joined = Join("device-1", 5);
  // Puts rows into both tables' snapshot first, so that a partly applied message would show up as
  // a difference.
  Call("uploadDataByType", "device-1", {{"typeValue", {{"0", "Mia"}, {"4", "12"}}}});
  const std::vector<Json> before = Stored();
  // Missing, negative, oversized, fractional and wrongly typed members. Where "zwölf" stands
  // beside a valid "Lea", the message must fail as a whole: storing the good half would change the
  // snapshot. enterGroup wants its score as a number, while typeValue carries numbers as text,
  // such as "12".
  const std::pair<const char*, Json> wrong[] = {
      {"enterGroup", Json::object()},
      {"enterGroup", {{"score", -1}}},
      {"enterGroup", {{"score", "12"}}},
      {"uploadScore", {{"score", 100}}},
      {"uploadScore", {{"score", 100'000'000}, {"roomId", joined["roomId"]}}},
      {"uploadScore", {{"score", 10}, {"roomId", 1.5}}},
      {"getRankList", {{"chamId", kBadgeWeek}}},
      {"awardAndRank", {{"chamId", "5947"}}},
      {"award", {{"chamId", -5}}},
      {"uploadDataByType", {{"typeValue", {{"4", "zwölf"}, {"0", "Lea"}}}}},
      {"uploadDataByType", {{"typeValue", {{"10", "x"}}}}},
      {"uploadDataByType", {{"typeValue", {{"0", std::string(600, 'x')}}}}},
      {"uploadDataByType", {{"typeValue", {{"5", -3}}}}},
      {"uploadDataByType", {{"typeValue", "0=Mia"}}},
      {"getLevelAndMasterLevel", Json::object()},
      {"getMedalPersonalMedal", {{"region", std::string(40, 'D')}}},
      {"getFriendData", {{"fbId", Json(std::vector<std::string>(201, "fb"))}}},
      {"getFriendData", {{"fbId", {1, 2}}}},
  };
  for (const auto& [function, members] : wrong) {
    // Even a refusal must be JSON with the server's time in it.
    const Json reply = Call(function, "device-1", members, 400);
    EXPECT_TRUE(reply.contains("serverTime")) << function;
  }
  // Built by hand because Call fills in the device as "uuid"; here the token is device-1's and the
  // id is empty.
  const Json nobody = {{"uuid", ""}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}, {"score", 1}};
  EXPECT_EQ(devices.Post("device-1", "/game/enterGroup", Dump(nobody), "application/json")->status, 400);
  EXPECT_EQ(client.Post("/game/enterGroup", "{\"uuid\":", "application/json")->status, 400);
  EXPECT_EQ(Stored(), before);
}

// Two players with different regions upload their values, then the lists are read from either
// side.
TEST_F(Tournament, RankListsSendOnlyWhatChangedAndShowPlayersAmongRivals) {
  // By the checks below, "0" is the name, "2" the fbId, "4" the level, "5" the badge points and
  // "7" the region. device-1 uses its own id as its name, to see whether that leaks to others.
  Call("uploadDataByType", "device-1",
       {{"typeValue", {{"0", "device-1"}, {"1", "3"}, {"2", "fb-1"}, {"4", "1000"}, {"7", "DE"}, {"9", "90000"}}}});
  Call("uploadDataByType", "device-2",
       {{"typeValue", {{"0", "Lea"}, {"1", "2"}, {"2", "fb-2"}, {"4", "4"}, {"5", "7"}, {"7", "AT"}}}});
  // A later upload carries only what changed; the rest stays.
  Call("uploadDataByType", "device-2", {{"typeValue", {{"0", "Lea"}, {"1", "2"}, {"4", "6"}}}});

  const Json world = Call("getLevelAndMasterLevel", "device-2", {{"region", "-1"}});
  ASSERT_EQ(world["resultCode"], 0);
  const Json& list = world["list"];
  // 2 players + 40 rivals.
  EXPECT_EQ(list.size(), 42);  // Two players and the rivals.
  // Level 1000 puts device-1 on top. Seen by device-2, its uuid is replaced, and so is its name,
  // which would give the id away.
  EXPECT_EQ(list[0]["maxValue"], 1000);
  EXPECT_NE(list[0]["uuid"], "device-1");
  EXPECT_THAT(list[0]["name"].get<std::string>(), testing::StartsWith("Spieler "));  // Not device-1's id.
  for (std::size_t index = 1; index < list.size(); ++index) {
    EXPECT_GE(list[index - 1]["maxValue"], list[index]["maxValue"]);
    EXPECT_EQ(list[index]["rank"], index + 1);
  }
  // The asking device finds its row by its real id, which is kept for itself alone.
  const auto own = std::ranges::find_if(list, [](const Json& row) { return row["uuid"] == "device-2"; });
  ASSERT_NE(own, list.end());
  EXPECT_EQ((*own)["name"], "Lea");
  EXPECT_EQ((*own)["maxValue"], 6);
  EXPECT_EQ(world["rank"], (*own)["rank"]);
  EXPECT_EQ(world["maxValue"], 6);

  // The first player sees their own id, and the rows of their region only.
  const Json regional = Call("getLevelAndMasterLevel", "device-1", {{"region", "DE"}});
  EXPECT_EQ(regional["list"][0]["uuid"], "device-1");
  EXPECT_EQ(regional["rank"], 1);
  for (const Json& row : regional["list"]) EXPECT_EQ(row["region"], "DE");
  // device-1 and again 40 rivals; Lea is missing because her region is AT.
  EXPECT_EQ(regional["list"].size(), 41);

  const Json badges = Call("getMedalPersonalMedal", "device-1", {{"region", "-1"}});
  EXPECT_EQ(badges["maxValue"], 0);  // Sent no badge points, so is not in the list.
  // A player without a value ranks right behind the list: after n rows the rank is n + 1.
  EXPECT_EQ(badges["rank"], badges["list"].size() + 1);

  const Json friends = Call("getFriendData", "device-1", {{"fbId", {"fb-2", "fb-1", "fb-unknown"}}});
  // An unknown fbId yields no row and no error, and the asker may name itself: three ids, two
  // rows.
  ASSERT_EQ(friends["list"].size(), 2);
  std::map<std::string, Json> byName;
  for (const Json& row : friends["list"]) byName[row["name"]] = row;
  // Level 6 is from the second upload, the 7 badge points and AT from the first, so the later
  // message replaced just what it carried.
  EXPECT_EQ(byName.at("Lea")["maxLevel"], 6);
  EXPECT_EQ(byName.at("Lea")["maxMedal"], 7);
  EXPECT_EQ(byName.at("Lea")["region"], "AT");
  EXPECT_EQ(byName.at("device-1")["uuid"], "device-1");
}

// Some rivals have a photo but not all, and an address from the list must lead to a PNG on this
// server.
TEST_F(Tournament, SomeRivalsOfTheRankListsHaveAPhotoThatThisServerServes) {
  const Json world = Call("getLevelAndMasterLevel", "device-1", {{"region", "-1"}});
  std::vector<std::string> addresses;
  for (const Json& row : world["list"])
    if (!row["picUrl"].get<std::string>().empty()) addresses.push_back(row["picUrl"]);
  ASSERT_FALSE(addresses.empty());
  EXPECT_LT(addresses.size(), world["list"].size());
  for (const std::string& address : addresses) {
    ASSERT_THAT(address, testing::StartsWith("http://"));
    // Drops scheme, host and port, since the client is already bound to the server and takes a
    // path.
    const std::size_t path = address.find("/ranks/rivals/");
    ASSERT_NE(path, std::string::npos) << address;
    const httplib::Result photo = client.Get(address.substr(path) + "/picture?g&width=120&height=120");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->status, 200);
    EXPECT_EQ(photo->get_header_value("Content-Type"), "image/png");
    // The escape ends before P, which is no hex digit, so this is the byte 0x89 followed by "PNG",
    // the start of a PNG file.
    EXPECT_THAT(photo->body, testing::StartsWith("\x89PNG"));
  }
  // No id, a short id, a missing "/picture", a ".." segment, and an id of the right length whose
  // last character, g, is no hex digit.
  for (const char* wrong : {"/ranks/rivals/", "/ranks/rivals/123/picture", "/ranks/rivals/0123456789abcdef",
                            "/ranks/rivals/0123456789abcdef/../picture", "/ranks/rivals/0123456789abcdeg/picture"}) {
    EXPECT_EQ(client.Get(wrong)->status, 404) << wrong;
  }
}

TEST_F(Tournament, TheRivalSeedAndTheScheduleAreTheOperators) {
  // Joining again keeps the room, so a difference between two calls comes from the rivals and not
  // from another room.
  const auto rivalNames = [&] {
    std::vector<std::string> names;
    const Json reply = RankList("device-1", Join("device-1", 0));
    for (const Json& row : reply["rankList"]) {
      if (row["isRobot"] == 1) names.push_back(row["name"]);
    }
    return names;
  };
  const std::vector<std::string> before = rivalNames();
  std::ostringstream out;
  std::ostringstream err;
  const std::string dataDir = server.DataDir().string();
  // Runs on the data folder while the server is up; the new seed must take effect without a
  // restart.
  ASSERT_EQ(RunCommandLine({"set-rival-seed", "--data-dir", dataDir, "7"}, out, err, {}), 0) << err.str();
  EXPECT_NE(rivalNames(), before);
  // A seed that is not a number must end with an error code.
  EXPECT_NE(RunCommandLine({"set-rival-seed", "--data-dir", dataDir, "sieben"}, out, err, {}), 0);

  ASSERT_EQ(RunCommandLine({"list-tournaments", "--data-dir", dataDir}, out, err, {}), 0) << err.str();
  // `out` has gathered the output of all the commands so far, hence the search for parts of it
  // instead of a comparison.
  EXPECT_THAT(out.str(), HasSubstr(" running\n"));
  EXPECT_THAT(out.str(), HasSubstr(" coming\n"));
}

}  // namespace
}  // namespace zg::backend
