#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/state/database.h"
#include "backend/tournament/rivals.h"
#include "backend/tournament/schedule.h"

namespace zg::backend {

/// What the tournament calls answer in "resultCode".
enum class ChampResultCode {
  OK = 0,
  ServerExcption = 1,
  ServerOverload = 2,
  NoChampion = 1000,  ///< No tournament has ended there yet.
  HaveAlreadyEnter = 1001,
  NoFoundChampConfig = 1002,
  NoFoundChampion = 1003,  ///< The final rank earns nothing.
  HaveNotEnterChamp = 1004,
  HaveGotReward = 1005,
  ChampionOver = 1006,
  RoomIdNotRight = 1007,
};

/// The rooms of the tournaments, the players in them and what they have claimed. Rivals fill every seat that no
/// player has taken.
class Tournaments {
 public:
  struct Entry {
    std::string device;
    int chamId = 0;
    int roomId = 0;
    int chamFly = 0;
    std::int64_t score = 0;
    bool claimed = false;
  };

  /// One row of a room: a player, or a rival with no device.
  struct Row {
    std::string device;
    Rivals::Rival rival;
    std::int64_t score = 0;
  };

  struct Final {
    int rank = 0;
    std::string award;
    int winPointReward = 0;

    [[nodiscard]] bool HoldsAReward() const { return !award.empty() || winPointReward > 0; }
  };

  explicit Tournaments(Database& database);

  /// Of every backend's rivals; the operator may change it.
  [[nodiscard]] std::int64_t Seed() const;
  void SetSeed(std::int64_t seed) const;

  [[nodiscard]] std::optional<Entry> EntryOf(const std::string& device, int chamId) const;
  /// The tournament the device entered last.
  [[nodiscard]] std::optional<Entry> LatestEntry(const std::string& device) const;

  /// Takes the device into a room of the running tournament, the room that the other players fill first. A device
  /// that is in already keeps its room, and its score grows to `score` if that is more.
  [[nodiscard]] std::optional<Entry> Join(const std::string& device, std::int64_t score, std::int64_t now) const;
  /// A new total; a smaller one than the room knows changes nothing.
  [[nodiscard]] ChampResultCode UploadScore(const std::string& device, int roomId, std::int64_t score, std::int64_t now,
                                            Entry& entry) const;

  /// The room at `now` (at its end, once over), highest score first.
  [[nodiscard]] std::vector<Row> RoomRows(int roomId, std::int64_t now) const;
  [[nodiscard]] int RankOf(const Entry& entry, std::int64_t now) const;

  /// The final rank and what it earns; none before the end.
  [[nodiscard]] std::optional<Final> FinalOf(const Entry& entry, std::int64_t now) const;
  [[nodiscard]] ChampResultCode Claim(const std::string& device, int chamId, std::int64_t now) const;

 private:
  [[nodiscard]] int RoomFor(int chamId) const;

  Database& database_;
};

}  // namespace zg::backend
