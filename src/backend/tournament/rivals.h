#pragma once

#include <cstdint>
#include <string>

namespace zg::backend {

/// The computer rivals that fill rooms and rank lists, so that a lone player has a contest. Everything about one
/// follows from the seed and where it sits; its score grows with the clock, the same on every call.
class Rivals {
 public:
  struct Rival {
    std::string uuid;
    std::string name;
    int defaultIcon = 0;
    int crownLevel = 0;
    std::string region;
  };

  explicit Rivals(std::int64_t seed) : seed_(seed) {}

  /// Rival `seat` of a room.
  [[nodiscard]] Rival InRoom(int roomId, int seat) const;
  /// Its points at `now`: from none at `start` to its final score at `end`, a little more every hour.
  [[nodiscard]] std::int64_t RoomScore(int roomId, int seat, std::int64_t start, std::int64_t end,
                                       std::int64_t now) const;

  /// Rival `place` of a rank list ("level" or "badge") of a region ("-1" for the world).
  [[nodiscard]] Rival InList(const std::string& list, const std::string& region, int place) const;
  /// Its level or badge points at `now`: they grow day by day.
  [[nodiscard]] std::int64_t ListValue(const std::string& list, const std::string& region, int place,
                                       std::int64_t now) const;

 private:
  [[nodiscard]] std::uint64_t Hash(const std::string& where) const;

  std::int64_t seed_;
};

}  // namespace zg::backend
