#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/json.h"

namespace zg::backend {

/// The tournaments run back to back through the calendar, so that one always runs: the badge tournament from Monday
/// to Friday, the weekend tournament from Friday to Monday (UTC). A tournament's id follows from its place in that
/// sequence, so every backend names the same week alike.
class Schedule {
 public:
  static constexpr std::int64_t kDayMs = 86'400'000;
  static constexpr std::int64_t kDelayMs = kDayMs;  ///< How long a finished tournament keeps its entry.
  static constexpr int kRoomSize = 30;              ///< Rows of a room, real players and rivals together.

  enum Kind { kWeekend = 0, kBadge = 1 };

  struct Tournament {
    int chamId = 0;
    int chamFly = kWeekend;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
  };

  /// The one that runs at `now`.
  [[nodiscard]] static Tournament Running(std::int64_t now);
  /// None for an id that never was and never will be.
  [[nodiscard]] static std::optional<Tournament> ById(std::int64_t chamId);

  /// What the configuration lists at `now`: the one that ended last while its entry still shows, the running one and
  /// the next two; also `entered`, the one a player is in, wherever it lies. Sorted by start.
  [[nodiscard]] static Json Configs(std::int64_t now, std::optional<int> entered);
  [[nodiscard]] static Json Config(const Tournament& tournament);

  /// The props of a final rank, as "id_count,id_count"; empty for a rank without props.
  [[nodiscard]] static std::string AwardOfRank(int rank);
  /// The crown points of a final rank.
  [[nodiscard]] static int WinPointsOfRank(int rank);
};

}  // namespace zg::backend
