/*
 * Computes rivals from hashes and stores nothing. A text that names the seat or list place is
 * hashed with the seed; `Make` turns that hash into an identity, and a second text with its own
 * ending gives the score or value. The clock enters only the scores and values. Changing a text, a
 * table or a shift therefore changes rivals that players have already met.
 */
#include "backend/tournament/rivals.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zg::backend {
namespace {

constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kDayMs = 24 * kHourMs;
constexpr std::int64_t kListEpoch = 1'767'225'600'000;  // 2026-01-01: the rank lists' rivals start from here.
constexpr int kIcons = 8;
constexpr int kCrownLevels = 4;

// Picked by the hash modulo the table's size, so adding a name can rename existing rivals.
constexpr std::array kNames = {"Lena",  "Jonas", "Mia",   "Paul",   "Emma",  "Felix", "Hanna", "Lukas", "Marie",
                               "Noah",  "Lea",   "Elias", "Sophie", "Ben",   "Clara", "Finn",  "Ida",   "Moritz",
                               "Greta", "Emil",  "Frida", "Anton",  "Luise", "Karl",  "Thea",  "Oskar", "Mila",
                               "Jakob", "Ella",  "Theo",  "Nele",   "Max",   "Rosa",  "Henri", "Paula", "Leo"};
constexpr std::array kRegions = {"DE", "AT", "CH"};

/// SplitMix64: a good spread of bits from any number.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31U);
}

// Each trait reads the hash from a different bit on, so that they vary separately. A hash of
// 12,800 gives name 20, "Frida", and number 50, so "Frida50" with icon 1 and crown level 0.
// Numbers below 40 are left off.
Rivals::Rival Make(std::uint64_t hash, std::string uuid, std::string region) {
  const char* name = kNames[hash % kNames.size()];
  const std::uint64_t number = (hash >> 8U) % 100;
  // Some rivals go by a first name alone, others add a number, as players do.
  std::string shown = number < 40 ? std::string(name) : std::string(name) + std::to_string(number);
  return {.uuid = std::move(uuid),
          .name = std::move(shown),
          .defaultIcon = static_cast<int>((hash >> 16U) % kIcons) + 1,
          .crownLevel = static_cast<int>((hash >> 24U) % kCrownLevels),
          .region = std::move(region)};
}

}  // namespace

std::uint64_t Rivals::Hash(const std::string& where) const {
  std::uint64_t hash = Mix(static_cast<std::uint64_t>(seed_));
  // Mixing after every byte makes the order count, so "1/12" and "11/2" lead to different hashes.
  // The unsigned type keeps bytes above 127 from being sign-extended.
  for (const unsigned char byte : where) hash = Mix(hash ^ byte);
  return hash;
}

Rivals::Rival Rivals::InRoom(int roomId, int seat) const {
  const std::string where = "room/" + std::to_string(roomId) + "/" + std::to_string(seat);
  return Make(Hash(where), "r-" + std::to_string(roomId) + "-" + std::to_string(seat), "");
}

std::int64_t Rivals::RoomScore(int roomId, int seat, std::int64_t start, std::int64_t end, std::int64_t now) const {
  // Also keeps the division below from a length of zero.
  if (now <= start || end <= start) return 0;
  const std::uint64_t hash = Hash("room/" + std::to_string(roomId) + "/" + std::to_string(seat) + "/score");
  // The final score lies between 20 and 499.
  const auto final = static_cast<double>(20 + hash % 480);
  // The exponent runs from 0.6 to 1.59. Halfway through, a rival with a final score of 200 has 131
  // points at 0.6 but 66 at 1.59.
  const double shape = 0.6 + static_cast<double>((hash >> 20U) % 100) / 100.0;  // Early or late starters.
  // Only whole hours count, so the score stands still within an hour.
  const std::int64_t hours = (std::min(now, end) - start) / kHourMs;
  const double part = std::min(1.0, static_cast<double>(hours * kHourMs) / static_cast<double>(end - start));
  // At the end the final score is returned as it is, since a length that is no whole number of
  // hours would leave `part` below 1.
  return now >= end ? static_cast<std::int64_t>(final) : static_cast<std::int64_t>(final * std::pow(part, shape));
}

Rivals::Rival Rivals::InList(const std::string& list, const std::string& region, int place) const {
  const std::uint64_t hash = Hash("list/" + list + "/" + region + "/" + std::to_string(place));
  // A worldwide rival needs a region to show, but its id keeps the "-1", so it differs from the
  // rival at the same place of a regional list.
  const std::string shownRegion = region == "-1" ? kRegions[(hash >> 32U) % kRegions.size()] : region;
  return Make(hash, "r-" + list + "-" + region + "-" + std::to_string(place), shownRegion);
}

// The place tells rivals apart but does not order them: place 0 may well have a lower value than
// place 5. A list other than "level" gets the badge figures.
std::int64_t Rivals::ListValue(const std::string& list, const std::string& region, int place, std::int64_t now) const {
  const std::uint64_t hash = Hash("list/" + list + "/" + region + "/" + std::to_string(place) + "/value");
  const std::int64_t days = std::max<std::int64_t>(0, (now - kListEpoch) / kDayMs);
  const bool level = list == "level";
  const auto base = static_cast<std::int64_t>(hash % (level ? 300 : 60)) + (level ? 5 : 0);
  const auto perTenDays = static_cast<std::int64_t>((hash >> 16U) % (level ? 30 : 10)) + 1;
  // Multiplied before dividing, so slow growth is not lost: 25 days at 3 per ten days add 7.
  // Before the epoch `days` is 0 and the base alone counts.
  return base + days * perTenDays / 10;
}

}  // namespace zg::backend
