#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/state/database.h"

namespace zg::backend {

/// The rank lists as they are read: one row for each device that has shown values, with each list's order in an
/// indexed column, and counts of the players by that order. A list's first rows are one ordered query and a player's
/// place a few sums, however many players there are. `RankValues` keeps them in step with the values and their
/// bounds; a request that only reads the lists needs nothing else.
class RankRows {
 public:
  enum class List { Level = 0, Badge = 1 };

  /// The region of the worldwide lists.
  static constexpr auto kWorld = "-1";
  /// An order is a list's value times this plus the endless level, which stays below it (at most 100,000,000).
  static constexpr std::int64_t kOrderScale = std::int64_t{1} << 27;

  /// What a device shows of itself, its numbers as sent.
  struct Shown {
    std::string name;
    std::string picture;
    int icon = 0;
    std::string region;
    std::string facebook;
    std::optional<std::int64_t> level;   ///< The highest main level; none until sent, and then not in the level list.
    std::optional<std::int64_t> badges;  ///< The badge points, likewise.
    std::int64_t cups = 0;
    std::int64_t master = 0;  ///< The endless level.
  };

  /// A device as the lists show it: the level and the badge points bounded.
  struct Row {
    std::string device;
    std::string publicId;
    std::string name;
    std::string picture;
    int icon = 0;
    std::string region;
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> badges;
    std::int64_t cups = 0;
    std::int64_t master = 0;

    /// The row's value in `list`; none when it is not in that list.
    [[nodiscard]] std::optional<std::int64_t> Value(List list) const { return list == List::Level ? level : badges; }
  };

  explicit RankRows(Database& database) : database_(database) {}

  /// Makes the tables when they are missing, and then lets `fill` keep a row for each device that has shown values.
  /// Orders the rows anew when a bound has changed.
  static void MakeTables(Database& database, std::int64_t levelBound, std::int64_t badgeBound,
                         const std::function<void(const RankRows& rows)>& fill);

  /// The device's row, from what it shows now, ordered under the bounds that the rows were last ordered by.
  void Keep(const std::string& device, const Shown& shown) const;
  /// Orders every row anew when a bound differs from those it was ordered by. A value above its bound lists as the
  /// bound.
  void Bound(std::int64_t levelBound, std::int64_t badgeBound) const;

  [[nodiscard]] std::optional<Row> Of(const std::string& device) const;
  /// The first `count` rows of a list of a region (or `kWorld`): highest value first, then endless level, then public
  /// id.
  [[nodiscard]] std::vector<Row> First(List list, const std::string& region, int count) const;
  /// How many of the list's players come before `row`, which is one of them: it sorts by its device id among those of
  /// its value and endless level, as its owner sees the list.
  [[nodiscard]] std::int64_t Ahead(List list, const std::string& region, const Row& row) const;
  /// How many players the list holds.
  [[nodiscard]] std::int64_t Count(List list, const std::string& region) const;
  /// The rows whose Facebook id is one of `ids`, by device id.
  [[nodiscard]] std::vector<Row> WithFacebookIds(const std::vector<std::string>& ids) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
