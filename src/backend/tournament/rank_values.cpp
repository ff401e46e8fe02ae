/*
 * Stores each device's values as text, one row per key, and passes a parsed view of them to
 * `RankRows`, which the lists are read from. An update is checked in full, written, and then the
 * device's whole stored set is read back and kept as its row. Bounds touch only what is read or
 * listed; the stored text stays as it came. The constructor must have made the tables before any
 * other call.
 */
#include "backend/tournament/rank_values.h"

#include <charconv>

#include "backend/refusal.h"
#include "backend/state/launch_config.h"
#include "backend/tournament/rank_rows.h"

namespace zg::backend {
namespace {

constexpr std::size_t kMaxTextBytes = 512;
constexpr std::int64_t kMaxNumber = 100'000'000;
// An order is value * 2^27 + endless level, so level 2 with an endless level of 100,000,000 gives
// 368,435,456, still below the 402,653,184 of a bare level 3. A larger `kMaxNumber` could let the
// endless level outweigh the value.
static_assert(kMaxNumber < RankRows::kOrderScale, "an endless level must stay below the order's scale");

// Keys outside this set are free text, held to the length limit alone.
bool IsNumberKey(int number) {
  const auto key = static_cast<UploadRankID>(number);
  return key == UploadRankID::DefaultHeadIcon || key == UploadRankID::MaxLevel ||
         key == UploadRankID::BadgePointCount || key == UploadRankID::CUPCount || key == UploadRankID::MasterLevel;
}

// The whole text must be one number: "", "12a", "+5" and " 5" give none, as does a number too
// large for 64 bits. "-3" does parse, so `Update` checks the sign itself.
std::optional<std::int64_t> ToNumber(const std::string& text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::map<std::string, RankValues::Values> Grouped(const std::vector<Json>& rows) {
  std::map<std::string, RankValues::Values> devices;
  for (const Json& row : rows) {
    devices[row["device"].get<std::string>()][row["key"].get<int>()] = row["value"].get<std::string>();
  }
  return devices;
}

}  // namespace

RankValues::RankValues(Database& database) : database_(database) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS rank_values (device TEXT NOT NULL, key INTEGER NOT NULL, value TEXT NOT NULL, "
      "PRIMARY KEY (device, key))");
  // `rank_values` has to exist by now, because the fill reads it.
  RankRows::MakeTables(database, LevelBound(), kMaxBadgePoints, [&](const RankRows& rows) {
    for (const auto& [device, values] : Grouped(database.Run("SELECT * FROM rank_values"))) {
      rows.Keep(device, ShownBy(values));
    }
  });
}

void RankValues::Update(const std::string& device, const Values& values) const {
  // A pass of its own before the first write, so that one refused value leaves the device's stored
  // values untouched.
  for (const auto& [key, value] : values) {
    if (key < 0 || key >= kKeys) throw Refusal("there is no rank value " + std::to_string(key));
    if (value.size() > kMaxTextBytes) throw Refusal("a rank value is too long");
    if (!IsNumberKey(key)) continue;
    const std::optional<std::int64_t> number = ToNumber(value);
    if (!number || *number < 0 || *number > kMaxNumber) throw Refusal("the rank value " + value + " is no count");
  }
  for (const auto& [key, value] : values) {
    database_.Run("REPLACE INTO rank_values VALUES (?, ?, ?)", device, key, value);
  }
  // An upload may carry a few keys only. The row is built from everything stored, or sending just
  // a new name would clear the level and the badge points.
  RankRows(database_).Keep(
      device, ShownBy(Grouped(database_.Run("SELECT * FROM rank_values WHERE device = ?", device))[device]));
}

void RankValues::Bound() const { RankRows(database_).Bound(LevelBound(), kMaxBadgePoints); }

/// What the lists show of values as sent; they bound them themselves.
RankRows::Shown RankValues::ShownBy(const Values& values) {
  // Keeps "never sent" apart from a sent "0": the first stays out of the list, the second is
  // listed with 0.
  const auto sent = [&](UploadRankID key) {
    return values.contains(static_cast<int>(key)) ? std::optional(Number(values, key)) : std::nullopt;
  };
  return {.name = Text(values, UploadRankID::UserName),
          .picture = Text(values, UploadRankID::HeadIconURL),
          .icon = static_cast<int>(Number(values, UploadRankID::DefaultHeadIcon)),
          .region = Text(values, UploadRankID::Region),
          .facebook = Text(values, UploadRankID::FacebookID),
          .level = sent(UploadRankID::MaxLevel),
          .badges = sent(UploadRankID::BadgePointCount),
          .cups = Number(values, UploadRankID::CUPCount),
          .master = Number(values, UploadRankID::MasterLevel)};
}

RankValues::Values RankValues::Of(const std::string& device) const {
  // For a device without values, `[device]` adds an empty map, so the result is empty.
  return Bounded(Grouped(database_.Run("SELECT * FROM rank_values WHERE device = ?", device))[device]);
}

// Works on its own copy. With a badge bound of 33,830, "40000" becomes "33830", while a smaller
// value keeps its exact text and an absent key stays absent.
RankValues::Values RankValues::Bounded(Values values) const {
  const std::map<UploadRankID, std::int64_t> bounds = {
      {UploadRankID::MaxLevel, LevelBound()},
      {UploadRankID::BadgePointCount, kMaxBadgePoints},
  };
  for (const auto& [key, bound] : bounds) {
    const auto value = values.find(static_cast<int>(key));
    if (value != values.end() && ToNumber(value->second).value_or(0) > bound) value->second = std::to_string(bound);
  }
  return values;
}

std::int64_t RankValues::LevelBound() const {
  // The configured level can only raise the bound: 1200 gives 1200, while 800 or no setting gives
  // 1000.
  return std::max(kShippedMainLevels, LaunchConfig(database_).Get().value("maxLevel", std::int64_t{0}));
}

std::int64_t RankValues::Number(const Values& values, UploadRankID key) {
  const auto found = values.find(static_cast<int>(key));
  // Text that is no number also reads as 0.
  return found == values.end() ? 0 : ToNumber(found->second).value_or(0);
}

std::string RankValues::Text(const Values& values, UploadRankID key) {
  const auto found = values.find(static_cast<int>(key));
  return found == values.end() ? std::string() : found->second;
}

}  // namespace zg::backend
