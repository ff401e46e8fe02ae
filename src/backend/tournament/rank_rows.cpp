#include "backend/tournament/rank_rows.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "backend/tournament/public_face.h"

namespace zg::backend {
namespace {

// One text of its parts, made in one buffer.
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

// A place is the number of players whose order is higher, and of those of the same order whose public id is. So the
// counts of the players are kept by prefixes of their order (the order shifted right by these bits), and a place sums,
// at each depth, the counts of the prefixes after its own within the prefix above it: the prefixes of a value's
// highest bits, of the value, of the endless level's highest bits, and the whole order. Each sum takes at most 64
// counts at the depths below the first, about as many at the first, and a few hundred at the endless levels' depth
// in a long-lived game.
constexpr std::array kShifts = {39, 33, 27, 6, 0};
constexpr int kExact = static_cast<int>(kShifts.size()) - 1;

constexpr auto kColumns =
    "device, public_id, name, picture, icon, region, level_order, badge_order, cups, master FROM rank_rows";

const char* OrderColumn(RankRows::List list) { return list == RankRows::List::Level ? "level_order" : "badge_order"; }

constexpr std::array kLists = {RankRows::List::Level, RankRows::List::Badge};

int Number(RankRows::List list) { return static_cast<int>(list); }

/// A list's order from a value as sent (its column, or a parameter) and the endless level, under the stored bound.
std::string OrderOf(RankRows::List list, const std::string& value, const std::string& master) {
  return "MIN(" + value + ", (SELECT bound FROM rank_bounds WHERE list = " + std::to_string(Number(list)) + ")) * " +
         std::to_string(RankRows::kOrderScale) + " + " + master;
}

std::string Depths() {
  std::string depths;
  for (int depth = 0; depth < std::ssize(kShifts); ++depth) {
    depths += std::string(depth == 0 ? "" : " UNION ALL ") + "SELECT " + std::to_string(depth) + " AS depth, " +
              std::to_string(kShifts[depth]) + " AS shift";
  }
  return "(" + depths + ") AS depths";
}

/// Adds `sign` to the counts of `row` (NEW or OLD in a trigger) in `list` if it is in it: for the world and its own
/// region, at every depth.
std::string CountRow(const std::string& row, int sign, RankRows::List list) {
  const std::string order = row + '.' + OrderColumn(list);
  return "INSERT INTO rank_counts (list, region, depth, prefix, players) SELECT " + std::to_string(Number(list)) +
         ", regions.region, depths.depth, " + order + " >> depths.shift, " + std::to_string(sign) +
         " FROM (SELECT '-1' AS region UNION ALL SELECT " + row + ".region WHERE " + row +
         ".region NOT IN ('', '-1')) AS regions, " + Depths() + " WHERE " + order +
         " IS NOT NULL ON CONFLICT DO UPDATE SET players = players + excluded.players;";
}

std::string CountRow(const std::string& row, int sign) {
  return CountRow(row, sign, RankRows::List::Level) + ' ' + CountRow(row, sign, RankRows::List::Badge);
}

/// The counts of every row, made anew.
void CountAll(Database& database) {
  database.Run("DELETE FROM rank_counts");
  static const std::string count =
      "INSERT INTO rank_counts (list, region, depth, prefix, players) "
      "SELECT list, ifnull(regions.region, listed.own), depth, rank_order >> shift, count(*) FROM "
      "(SELECT 0 AS list, level_order AS rank_order, region AS own FROM rank_rows WHERE level_order IS NOT NULL "
      "UNION ALL SELECT 1, badge_order, region FROM rank_rows WHERE badge_order IS NOT NULL) AS listed, "
      "(SELECT '-1' AS region UNION ALL SELECT NULL) AS regions, " +
      Depths() +
      " WHERE regions.region IS NOT NULL OR listed.own NOT IN ('', '-1') "
      "GROUP BY list, ifnull(regions.region, listed.own), depth, rank_order >> shift";
  database.Run(count.c_str());
}

std::optional<std::int64_t> ValueOf(const Json& order) {
  if (order.is_null()) return std::nullopt;
  return order.get<std::int64_t>() / RankRows::kOrderScale;
}

RankRows::Row ToRow(const Json& row) {
  return {.device = row["device"].get<std::string>(),
          .publicId = row["public_id"].get<std::string>(),
          .name = row["name"].get<std::string>(),
          .picture = row["picture"].get<std::string>(),
          .icon = row["icon"].get<int>(),
          .region = row["region"].get<std::string>(),
          .level = ValueOf(row["level_order"]),
          .badges = ValueOf(row["badge_order"]),
          .cups = row["cups"].get<std::int64_t>(),
          .master = row["master"].get<std::int64_t>()};
}

std::vector<RankRows::Row> ToRows(const std::vector<Json>& rows) {
  std::vector<RankRows::Row> result;
  result.reserve(rows.size());
  for (const Json& row : rows) result.push_back(ToRow(row));
  return result;
}

Json OrNull(const std::optional<std::int64_t>& number) { return number ? Json(*number) : Json(); }

/// The players before an order ?3 and a key ?4 in the list ?1 of the region ?2.
std::string AheadQuery(RankRows::List list, bool regional) {
  std::string sum;
  for (int depth = 0; depth < std::ssize(kShifts); ++depth) {
    const std::string prefix = "(?3 >> " + std::to_string(kShifts[depth]) + ")";
    sum += "(SELECT ifnull(sum(players), 0) FROM rank_counts WHERE list = ?1 AND region = ?2 AND depth = " +
           std::to_string(depth) + " AND prefix > " + prefix;
    if (depth > 0) {
      const int above = kShifts[depth - 1];
      sum += " AND prefix < (((?3 >> " + std::to_string(above) + ") + 1) << " + std::to_string(above - kShifts[depth]) +
             ")";
    }
    sum += ") + ";
  }
  // Of the same order: all of them but those whose public id is not after the key.
  const std::string column = OrderColumn(list);
  return "SELECT " + sum +
         "(SELECT ifnull(sum(players), 0) FROM rank_counts WHERE list = ?1 AND region = ?2 AND depth = " +
         std::to_string(kExact) + " AND prefix = ?3) - (SELECT count(*) FROM rank_rows WHERE " +
         (regional ? "region = ?2 AND " : "") + column + " = ?3 AND public_id <= ?4)";
}

}  // namespace

void RankRows::MakeTables(Database& database, std::int64_t levelBound, std::int64_t badgeBound,
                          const std::function<void(const RankRows& rows)>& fill) {
  const bool made =
      database.Value("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'rank_rows'") == 0;
  database.Run(
      "CREATE TABLE IF NOT EXISTS rank_rows (device TEXT PRIMARY KEY, public_id TEXT NOT NULL, name TEXT NOT NULL, "
      "picture TEXT NOT NULL, icon INTEGER NOT NULL, region TEXT NOT NULL, facebook TEXT NOT NULL, level INTEGER, "
      "badges INTEGER, cups INTEGER NOT NULL, master INTEGER NOT NULL, level_order INTEGER, badge_order INTEGER)");
  for (const RankRows::List list : kLists) {
    const std::string column = OrderColumn(list);
    const std::string partial = " WHERE " + column + " IS NOT NULL";
    database.Run(
        Concat({"CREATE INDEX IF NOT EXISTS rank_rows_", column, " ON rank_rows (", column, ", public_id)", partial})
            .c_str());
    database.Run(Concat({"CREATE INDEX IF NOT EXISTS rank_rows_region_", column, " ON rank_rows (region, ", column,
                         ", public_id)", partial})
                     .c_str());
  }
  database.Run("CREATE INDEX IF NOT EXISTS rank_rows_facebook ON rank_rows (facebook) WHERE facebook != ''");
  database.Run(
      "CREATE TABLE IF NOT EXISTS rank_counts (list INTEGER NOT NULL, region TEXT NOT NULL, depth INTEGER NOT NULL, "
      "prefix INTEGER NOT NULL, players INTEGER NOT NULL, PRIMARY KEY (list, region, depth, prefix)) WITHOUT ROWID");
  database.Run("CREATE TABLE IF NOT EXISTS rank_bounds (list INTEGER PRIMARY KEY, bound INTEGER NOT NULL)");
  const RankRows rows(database);
  if (made) {  // Filled first and counted at once, which is much quicker than row by row.
    rows.Bound(levelBound, badgeBound);
    fill(rows);
    CountAll(database);
  }

  // From then on the counts follow every change of a row, in its transaction; a count that falls to 0 stays, and adds
  // nothing. Rows change by upsert, never by REPLACE, whose deletion would not reach the triggers.
  database.Run(
      ("CREATE TRIGGER IF NOT EXISTS rank_rows_added AFTER INSERT ON rank_rows BEGIN " + CountRow("NEW", 1) + " END")
          .c_str());
  database.Run(
      ("CREATE TRIGGER IF NOT EXISTS rank_rows_removed AFTER DELETE ON rank_rows BEGIN " + CountRow("OLD", -1) + " END")
          .c_str());
  for (const RankRows::List list : kLists) {
    const std::string column = OrderColumn(list);
    database.Run(Concat({"CREATE TRIGGER IF NOT EXISTS rank_rows_moved_", column, " AFTER UPDATE OF ", column,
                         ", region ON rank_rows WHEN OLD.", column, " IS NOT NEW.", column,
                         " OR OLD.region IS NOT NEW.region BEGIN ", CountRow("OLD", -1, list), " ",
                         CountRow("NEW", 1, list), " END"})
                     .c_str());
  }
  rows.Bound(levelBound, badgeBound);
}

void RankRows::Keep(const std::string& device, const Shown& shown) const {
  static const std::string keep =
      "INSERT INTO rank_rows (device, public_id, name, picture, icon, region, facebook, level, badges, cups, master, "
      "level_order, badge_order) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, " +
      OrderOf(List::Level, "?8", "?11") + ", " + OrderOf(List::Badge, "?9", "?11") +
      ") ON CONFLICT (device) DO UPDATE SET name = excluded.name, picture = excluded.picture, icon = excluded.icon, "
      "region = excluded.region, facebook = excluded.facebook, level = excluded.level, badges = excluded.badges, "
      "cups = excluded.cups, master = excluded.master, level_order = excluded.level_order, "
      "badge_order = excluded.badge_order";
  database_.Run(keep.c_str(), device, PublicId(device), shown.name, shown.picture, shown.icon, shown.region,
                shown.facebook, OrNull(shown.level), OrNull(shown.badges), shown.cups, shown.master);
}

void RankRows::Bound(std::int64_t levelBound, std::int64_t badgeBound) const {
  const std::vector<Json> stored = database_.Run("SELECT bound FROM rank_bounds ORDER BY list");
  if (stored == std::vector<Json>{Json{{"bound", levelBound}}, Json{{"bound", badgeBound}}}) return;
  database_.Run("REPLACE INTO rank_bounds VALUES (0, ?), (1, ?)", levelBound, badgeBound);
  static const std::string level = OrderOf(List::Level, "level", "master");
  static const std::string badge = OrderOf(List::Badge, "badges", "master");
  static const std::string order = "UPDATE rank_rows SET level_order = " + level + ", badge_order = " + badge +
                                   " WHERE level_order IS NOT " + level + " OR badge_order IS NOT " + badge;
  database_.Run(order.c_str());
}

std::optional<RankRows::Row> RankRows::Of(const std::string& device) const {
  static const std::string query = std::string("SELECT ") + kColumns + " WHERE device = ?";
  const std::vector<Json> rows = database_.Run(query.c_str(), device);
  if (rows.empty()) return std::nullopt;
  return ToRow(rows.front());
}

std::vector<RankRows::Row> RankRows::First(List list, const std::string& region, int count) const {
  const std::string column = OrderColumn(list);
  // The region is ?1 also in the world's list, which leaves it out.
  const std::string query = std::string("SELECT ") + kColumns + " WHERE " +
                            (region == kWorld ? "" : "region = ?1 AND ") + column + " IS NOT NULL ORDER BY " + column +
                            " DESC, public_id DESC LIMIT ?2";
  return ToRows(database_.Run(query.c_str(), region, count));
}

std::int64_t RankRows::Ahead(List list, const std::string& region, const Row& row) const {
  static const std::array<std::string, 4> queries = {AheadQuery(List::Level, false), AheadQuery(List::Level, true),
                                                     AheadQuery(List::Badge, false), AheadQuery(List::Badge, true)};
  const std::string& query = queries[static_cast<int>(list) * 2 + (region == kWorld ? 0 : 1)];
  const std::int64_t order = row.Value(list).value_or(0) * kOrderScale + row.master;
  const std::int64_t ahead =
      database_.Value(query.c_str(), static_cast<int>(list), region, order, row.device).get<std::int64_t>();
  // The row itself is among those of its order, and counted when its public id sorts after its device id.
  return row.publicId > row.device ? ahead - 1 : ahead;
}

std::int64_t RankRows::Count(List list, const std::string& region) const {
  return database_
      .Value("SELECT ifnull(sum(players), 0) FROM rank_counts WHERE list = ? AND region = ? AND depth = 0",
             static_cast<int>(list), region)
      .get<std::int64_t>();
}

std::vector<RankRows::Row> RankRows::WithFacebookIds(const std::vector<std::string>& ids) const {
  static const std::string query = std::string("SELECT ") + kColumns +
                                   " WHERE facebook IN (SELECT value FROM json_each(?)) AND facebook != '' "
                                   "ORDER BY device";
  return ToRows(database_.Run(query.c_str(), Json(ids)));
}

}  // namespace zg::backend
