/*
 * Keeps players' rooms and scores in the database and ranks them against rivals computed on
 * demand. A device joins the running tournament, is put into a room, and raises its score until
 * the end; the rank then decides what it can claim, once. Nothing is written when a tournament
 * ends: the final table is worked out again on each request, from the stored scores, the seed and
 * the end time. So these inputs must not change while rewards are still open.
 */
#include "backend/tournament/tournaments.h"

#include <algorithm>

namespace zg::backend {
namespace {

constexpr std::int64_t kDefaultSeed = 20'260'101;

// Needs all six columns, so the queries behind it select `*`.
Tournaments::Entry ToEntry(const Json& row) {
  return {.device = row["device"].get<std::string>(),
          .chamId = row["chamId"].get<int>(),
          .roomId = row["roomId"].get<int>(),
          .chamFly = row["chamFly"].get<int>(),
          .score = row["score"].get<std::int64_t>(),
          .claimed = row["claimed"].get<int>() != 0};
}

std::optional<Tournaments::Entry> FirstEntry(const std::vector<Json>& rows) {
  if (rows.empty()) return std::nullopt;
  return ToEntry(rows.front());
}

}  // namespace

Tournaments::Tournaments(Database& database) : database_(database) {
  // AUTOINCREMENT keeps SQLite from giving a room id out twice. Rivals follow from the room id,
  // and entries refer to it.
  database.Run(
      "CREATE TABLE IF NOT EXISTS tournament_rooms (id INTEGER PRIMARY KEY AUTOINCREMENT, chamId INTEGER NOT NULL)");
  // The primary key allows a device one entry, and so one room, in each tournament.
  database.Run(
      "CREATE TABLE IF NOT EXISTS tournament_entries (device TEXT NOT NULL, chamId INTEGER NOT NULL, "
      "roomId INTEGER NOT NULL, chamFly INTEGER NOT NULL, score INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, "
      "PRIMARY KEY (device, chamId))");
  database.Run("CREATE TABLE IF NOT EXISTS tournament_settings (member TEXT PRIMARY KEY, value INTEGER NOT NULL)");
}

std::int64_t Tournaments::Seed() const {
  const Json seed = database_.Value("SELECT value FROM tournament_settings WHERE member = 'seed'");
  return seed.is_null() ? kDefaultSeed : seed.get<std::int64_t>();
}

// Takes effect with the next call and for every room, finished ones too: their rivals change, and
// with them the ranks of rewards not yet claimed.
void Tournaments::SetSeed(std::int64_t seed) const {
  database_.Run("REPLACE INTO tournament_settings VALUES ('seed', ?)", seed);
}

std::optional<Tournaments::Entry> Tournaments::EntryOf(const std::string& device, int chamId) const {
  return FirstEntry(database_.Run("SELECT * FROM tournament_entries WHERE device = ? AND chamId = ?", device, chamId));
}

std::optional<Tournaments::Entry> Tournaments::LatestEntry(const std::string& device) const {
  // Ids rise with the calendar, so the highest one is the latest tournament.
  return FirstEntry(
      database_.Run("SELECT * FROM tournament_entries WHERE device = ? ORDER BY chamId DESC LIMIT 1", device));
}

// Fills the oldest room with a free seat before opening another: with 30 players in room 4 and 12
// in room 5 the answer is 5. The left join keeps rooms without entries, and `COUNT(e.device)`
// counts those as 0 where `COUNT(*)` would say 1.
int Tournaments::RoomFor(int chamId) const {
  const Json open = database_.Value(
      "SELECT r.id FROM tournament_rooms r LEFT JOIN tournament_entries e ON e.roomId = r.id WHERE r.chamId = ? "
      "GROUP BY r.id HAVING COUNT(e.device) < ? ORDER BY r.id LIMIT 1",
      chamId, Schedule::kRoomSize);
  if (!open.is_null()) return open.get<int>();
  return database_.Value("INSERT INTO tournament_rooms (chamId) VALUES (?) RETURNING id", chamId).get<int>();
}

std::optional<Tournaments::Entry> Tournaments::Join(const std::string& device, std::int64_t score,
                                                    std::int64_t now) const {
  const Schedule::Tournament running = Schedule::Running(now);
  // Joining again is harmless to the entry: the device keeps its room, and its score changes only
  // if the new one is higher.
  if (std::optional<Entry> entry = EntryOf(device, running.chamId)) {
    if (score > entry->score) {
      database_.Run("UPDATE tournament_entries SET score = ? WHERE device = ? AND chamId = ?", score, device,
                    running.chamId);
      entry->score = score;
    }
    return entry;
  }
  const int roomId = RoomFor(running.chamId);
  database_.Run("INSERT INTO tournament_entries (device, chamId, roomId, chamFly, score) VALUES (?, ?, ?, ?, ?)",
                device, running.chamId, roomId, running.chamFly, score);
  // Read back so that the entry carries the `claimed` default, which the insert leaves to the
  // table.
  return EntryOf(device, running.chamId);
}

// `entry` is written only once the device is found in that room; after `RoomIdNotRight` it holds
// what the caller put there. After `ChampionOver` it holds the stored entry, with the late score
// ignored.
ChampResultCode Tournaments::UploadScore(const std::string& device, int roomId, std::int64_t score, std::int64_t now,
                                         Entry& entry) const {
  const std::optional<Entry> found =
      FirstEntry(database_.Run("SELECT * FROM tournament_entries WHERE device = ? AND roomId = ?", device, roomId));
  if (!found) return ChampResultCode::RoomIdNotRight;
  entry = *found;
  // `ById` can be dereferenced because stored ids come from `Schedule::Running`.
  if (now >= Schedule::ById(entry.chamId)->endTime) return ChampResultCode::ChampionOver;
  if (score > entry.score) {
    database_.Run("UPDATE tournament_entries SET score = ? WHERE device = ? AND chamId = ?", score, device,
                  entry.chamId);
    entry.score = score;
  }
  return ChampResultCode::OK;
}

// Gives an empty table for a room that does not exist, otherwise the players and enough rivals to
// fill `kRoomSize` rows. A row with an empty device is a rival's.
std::vector<Tournaments::Row> Tournaments::RoomRows(int roomId, std::int64_t now) const {
  const Json chamId = database_.Value("SELECT chamId FROM tournament_rooms WHERE id = ?", roomId);
  if (chamId.is_null()) return {};
  const Schedule::Tournament tournament = *Schedule::ById(chamId.get<int>());

  std::vector<Row> rows;
  for (const Json& player : database_.Run("SELECT device, score FROM tournament_entries WHERE roomId = ?", roomId)) {
    rows.push_back({.device = player["device"].get<std::string>(), .score = player["score"].get<std::int64_t>()});
  }
  const Rivals rivals(Seed());
  const int seats = Schedule::kRoomSize - static_cast<int>(rows.size());
  // Seats count from 0, so a new player displaces the last rival and the others stay: with 12
  // players seats 0 to 17 are rivals, and a 13th player takes the place of seat 17.
  for (int seat = 0; seat < seats; ++seat) {
    rows.push_back({.rival = rivals.InRoom(roomId, seat),
                    .score = rivals.RoomScore(roomId, seat, tournament.startTime, tournament.endTime, now)});
  }
  // Players before rivals on equal scores, each in a fixed order, so that a rank does not flicker.
  std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.device.empty() != b.device.empty()) return !a.device.empty();
    return a.device.empty() ? a.rival.uuid < b.rival.uuid : a.device < b.device;
  });
  return rows;
}

// Counts from 1, and gives 0 when the device has no row in the room. The score comes from the
// database, not from `entry`.
int Tournaments::RankOf(const Entry& entry, std::int64_t now) const {
  const std::vector<Row> rows = RoomRows(entry.roomId, now);
  const auto own = std::ranges::find(rows, entry.device, &Row::device);
  return own == rows.end() ? 0 : static_cast<int>(own - rows.begin()) + 1;
}

std::optional<Tournaments::Final> Tournaments::FinalOf(const Entry& entry, std::int64_t now) const {
  const std::int64_t end = Schedule::ById(entry.chamId)->endTime;
  if (now < end) return std::nullopt;
  // Ranks at the end time rather than `now`: rivals have their final scores there, and
  // `UploadScore` takes no more points from then on, so later calls see the same table.
  const int rank = RankOf(entry, end);
  return Final{.rank = rank, .award = Schedule::AwardOfRank(rank), .winPointReward = Schedule::WinPointsOfRank(rank)};
}

// Only marks the entry as claimed and hands out nothing itself, so the caller pays the reward on
// `OK`. An entry whose rank holds no reward stays unmarked and gets the same answer each time.
ChampResultCode Tournaments::Claim(const std::string& device, int chamId, std::int64_t now) const {
  const std::optional<Entry> entry = EntryOf(device, chamId);
  if (!entry) return ChampResultCode::HaveNotEnterChamp;
  // Checked before the final rank, which takes building the whole room.
  if (entry->claimed) return ChampResultCode::HaveGotReward;
  const std::optional<Final> final = FinalOf(*entry, now);
  if (!final) return ChampResultCode::NoChampion;
  if (!final->HoldsAReward()) return ChampResultCode::NoFoundChampion;
  database_.Run("UPDATE tournament_entries SET claimed = 1 WHERE device = ? AND chamId = ?", device, chamId);
  return ChampResultCode::OK;
}

}  // namespace zg::backend
