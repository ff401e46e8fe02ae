#include "backend/tournament/rank_values.h"

#include <charconv>

#include "backend/refusal.h"
#include "backend/state/launch_config.h"

namespace zg::backend {
namespace {

constexpr std::size_t kMaxTextBytes = 512;
constexpr std::int64_t kMaxNumber = 100'000'000;

bool IsNumberKey(int number) {
  const auto key = static_cast<UploadRankID>(number);
  return key == UploadRankID::DefaultHeadIcon || key == UploadRankID::MaxLevel ||
         key == UploadRankID::BadgePointCount || key == UploadRankID::CUPCount || key == UploadRankID::MasterLevel;
}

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
}

void RankValues::Update(const std::string& device, const Values& values) const {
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
}

RankValues::Values RankValues::Of(const std::string& device) const {
  return Bounded(Grouped(database_.Run("SELECT * FROM rank_values WHERE device = ?", device))[device]);
}

std::map<std::string, RankValues::Values> RankValues::All() const {
  std::map<std::string, Values> devices = Grouped(database_.Run("SELECT * FROM rank_values"));
  for (auto& [device, values] : devices) values = Bounded(std::move(values));
  return devices;
}

// Kept as sent and bounded when read, so that a bound that the operator raises later lets the true value show.
RankValues::Values RankValues::Bounded(Values values) const {
  const std::int64_t offered = LaunchConfig(database_).Get().value("maxLevel", std::int64_t{0});
  const std::map<UploadRankID, std::int64_t> bounds = {
      {UploadRankID::MaxLevel, std::max(kShippedMainLevels, offered)},
      {UploadRankID::BadgePointCount, kMaxBadgePoints},
  };
  for (const auto& [key, bound] : bounds) {
    const auto value = values.find(static_cast<int>(key));
    if (value != values.end() && ToNumber(value->second).value_or(0) > bound) value->second = std::to_string(bound);
  }
  return values;
}

std::map<std::string, RankValues::Values> RankValues::WithFacebookIds(const std::vector<std::string>& ids) const {
  std::map<std::string, Values> devices;
  for (const std::string& id : ids) {
    for (const Json& row : database_.Run("SELECT device FROM rank_values WHERE key = ? AND value = ? AND value != ''",
                                         static_cast<int>(UploadRankID::FacebookID), id)) {
      const std::string device = row["device"].get<std::string>();
      devices.emplace(device, Of(device));
    }
  }
  return devices;
}

std::int64_t RankValues::Number(const Values& values, UploadRankID key) {
  const auto found = values.find(static_cast<int>(key));
  return found == values.end() ? 0 : ToNumber(found->second).value_or(0);
}

std::string RankValues::Text(const Values& values, UploadRankID key) {
  const auto found = values.find(static_cast<int>(key));
  return found == values.end() ? std::string() : found->second;
}

}  // namespace zg::backend
