// The tournaments: the schedule in the configuration, rooms, scores, rank lists, final ranks and awards.
#include <limits>

#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/players.h"
#include "backend/tournament/public_face.h"
#include "backend/tournament/tournaments.h"

namespace zg::backend {
namespace {

// Inclusive: a score of exactly this value is accepted.
constexpr std::int64_t kMaxScore = 10'000'000;

// Shared by entering and uploading, so both accept the same range, zero included.
std::int64_t ScoreMember(const Json& message) {
  const std::int64_t score = IntMember(message, "score");
  if (score < 0 || score > kMaxScore) throw Refusal("score is out of range");
  return score;
}

int IdMember(const Json& message, const char* name) {
  const std::int64_t id = IntMember(message, name);
  // Checked while the number is still 64 bits wide, because the cast would wrap: 4294967297 would
  // become 1 and name a different room or tournament.
  if (id < 0 || id > std::numeric_limits<int>::max()) throw Refusal(std::string(name) + " is out of range");
  return static_cast<int>(id);
}

// A reply that carries nothing but the result code, used for refusals that the game is told of by
// number rather than by a thrown `Refusal`.
Json Code(ChampResultCode result) { return {{"resultCode", static_cast<int>(result)}}; }

/// One row as the viewer sees it.
Json RankRow(const Players& players, const std::string& viewer, const Tournaments::Row& row, int rankNo) {
  // An empty device marks a rival, which has no stored profile; everything shown of it comes from
  // the row itself.
  if (row.device.empty()) {
    return {{"uuid", row.rival.uuid},
            {"name", row.rival.name},
            {"picUrl", ""},
            {"scoreChange", ""},
            {"defaultIcon", row.rival.defaultIcon},
            {"crownLevel", row.rival.crownLevel},
            {"frameId", 0},
            {"score", row.score},
            {"isRobot", 1},
            {"rankNo", rankNo}};
  }
  // The defaults below cover members that the profile lacks, so a player who never sent a name or
  // an icon still gets a complete row.
  const Json profile = players.Profile(row.device);
  // The id and the name depend on who is looking, so a row built for one viewer must not be reused
  // for another.
  return {{"uuid", IdShownTo(viewer, row.device)},
          {"name", NameShownTo(viewer, row.device, profile.value("name", ""))},
          {"picUrl", profile.value("picUrl", "")},
          {"scoreChange", ""},
          {"defaultIcon", profile.value("defaultIcon", 0)},
          {"crownLevel", profile.value("crownLevel", 0)},
          {"frameId", profile.value("frameId", 0)},
          {"score", row.score},
          {"isRobot", 0},
          {"rankNo", rankNo}};
}

}  // namespace

std::optional<int> EnteredTournament(Database& database, const std::string& device) {
  const std::optional<Tournaments::Entry> entry = Tournaments(database).LatestEntry(device);
  // A device that never entered gives no number, and the caller then lists the schedule without an
  // extra tournament.
  if (!entry) return std::nullopt;
  return entry->chamId;
}

Json TournamentLoginMembers(Database& database, const std::string& device, std::int64_t now) {
  const Tournaments tournaments(database);
  const std::optional<Tournaments::Entry> entry = tournaments.LatestEntry(device);
  // Without an entry the reply has the same members, all zero, so its shape does not change, and
  // no reward is mentioned.
  if (!entry) {
    return {
        {"champUserInfo", {{"chamId", 0}, {"roomId", 0}, {"chamFly", 0}, {"score", 0}, {"isReward", 0}, {"rank", 0}}}};
  }
  // Empty while there is no final result; the rank below then comes from the current standing
  // instead.
  const std::optional<Tournaments::Final> final = tournaments.FinalOf(*entry, now);
  Json members = {{"champUserInfo",
                   {{"chamId", entry->chamId},
                    {"roomId", entry->roomId},
                    {"chamFly", entry->chamFly},
                    {"score", entry->score},
                    {"isReward", entry->claimed ? 1 : 0},
                    {"rank", final ? final->rank : tournaments.RankOf(*entry, now)}}}};
  // All three conditions are needed. After a claim, for example, "champUserInfo" still has the
  // final rank with "isReward" 1, but "unClaimedReward" is left out, as it also is for a final
  // rank that earns nothing.
  if (final && !entry->claimed && final->HoldsAReward()) {
    members["unClaimedReward"] = {{"chamId", entry->chamId},   {"roomId", entry->roomId},
                                  {"chamFly", entry->chamFly}, {"rank", final->rank},
                                  {"award", final->award},     {"winPointReward", final->winPointReward}};
  }
  return members;
}

void AddTournamentEndpoints(Router& router, Database& database) {
  const Tournaments tournaments(database);
  const Players players(database);

  router.AddGameCall("enterGroup", [tournaments, &database](const Request& request) {
    const Json message = request.JsonBody();
    const std::string device = ActingDevice(database, request, SenderOf(message));
    const std::optional<Tournaments::Entry> entry = tournaments.Join(device, ScoreMember(message), request.now);
    return Json{{"resultCode", 0},
                {"chamId", entry->chamId},
                {"roomId", entry->roomId},
                {"rank", tournaments.RankOf(*entry, request.now)}};
  });

  router.AddGameCall("uploadScore", [tournaments, &database](const Request& request) {
    const Json message = request.JsonBody();
    const std::string device = ActingDevice(database, request, SenderOf(message));
    // Filled in by `UploadScore`, and read only once that has returned OK.
    Tournaments::Entry entry;
    const ChampResultCode result =
        tournaments.UploadScore(device, IdMember(message, "roomId"), ScoreMember(message), request.now, entry);
    // Any other result goes back as its code alone, without a rank.
    if (result != ChampResultCode::OK) return Code(result);
    return Json{{"resultCode", 0}, {"rank", tournaments.RankOf(entry, request.now)}};
  });

  router.AddGameCall("getRankList", [tournaments, players, &database](const Request& request) {
    const Json message = request.JsonBody();
    const std::string device = ActingDevice(database, request, SenderOf(message));
    const int roomId = IdMember(message, "roomId");
    // Looks up the caller's own entry, so the ranks of a room are shown only to a device that is
    // in it.
    const std::optional<Tournaments::Entry> entry = tournaments.EntryOf(device, IdMember(message, "chamId"));
    // A tournament never entered and a room that is not the entry's get the same code. A device in
    // room 7 that asks for room 8 learns nothing about room 8.
    if (!entry || entry->roomId != roomId) return Code(ChampResultCode::RoomIdNotRight);
    Json rows = Json::array();
    int rankNo = 0;
    for (const Tournaments::Row& row : tournaments.RoomRows(roomId, request.now)) {
      // Ranks follow the order in which `RoomRows` returns the rows, starting at 1. Rows with
      // equal scores still get different numbers, such as 3 and 4.
      rows.push_back(RankRow(players, device, row, ++rankNo));
    }
    return Json{{"resultCode", 0}, {"rankList", std::move(rows)}, {"quality", 0}};
  });

  // Reports the result without claiming it; the claim is made by "award", so this can be asked
  // again.
  router.AddGameCall("awardAndRank", [tournaments, &database](const Request& request) {
    const Json message = request.JsonBody();
    const std::optional<Tournaments::Entry> entry =
        tournaments.EntryOf(ActingDevice(database, request, SenderOf(message)), IdMember(message, "chamId"));
    // Two cases are kept apart: the device has no entry in this tournament, or it has one whose
    // final result does not exist yet.
    if (!entry) return Code(ChampResultCode::HaveNotEnterChamp);
    const std::optional<Tournaments::Final> final = tournaments.FinalOf(*entry, request.now);
    if (!final) return Code(ChampResultCode::NoChampion);
    // Once claimed, the rank stays to be seen, but nothing is offered again.
    return Json{{"resultCode", 0},
                {"rank", final->rank},
                {"award", entry->claimed ? "" : final->award},
                {"winPointReward", entry->claimed ? 0 : final->winPointReward}};
  });

  router.AddGameCall("award", [tournaments, &database](const Request& request) {
    const Json message = request.JsonBody();
    // Whatever `Claim` answers becomes the result code. A foreign device or an id out of range
    // throws while the arguments are evaluated, so `Claim` is not reached.
    return Code(tournaments.Claim(ActingDevice(database, request, SenderOf(message)), IdMember(message, "chamId"),
                                  request.now));
  });
}

}  // namespace zg::backend
