/*
 * Keeps one `players` row for each device; the row's number yields the game id, and its JSON text
 * holds the profile. A row appears on the first `GameId` or `UpdateProfile` for a device, while
 * `DeviceOf` and `Profile` only read.
 */
#include "backend/state/players.h"

namespace zg::backend {
namespace {

constexpr std::int64_t kGameIdBase = 10'000'000;

}  // namespace

Players::Players(Database& database) : database_(database) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, device TEXT UNIQUE NOT NULL, "
      "profile TEXT NOT NULL DEFAULT '{}')");
}

std::string Players::GameId(const std::string& device) const {
  Json id = database_.Value("SELECT id FROM players WHERE device = ?", device);
  // An unknown device gets its row here, so this call can write. Row 1 gives the game id
  // "10000001".
  if (id.is_null()) id = database_.Value("INSERT INTO players (device) VALUES (?) RETURNING id", device);
  return std::to_string(kGameIdBase + id.get<std::int64_t>());
}

std::optional<std::string> Players::DeviceOf(const std::string& gameId) const {
  // Compared as text, so input that is not the exact decimal form, such as "abc" or "010000001",
  // simply finds nobody.
  const Json device = database_.Value("SELECT device FROM players WHERE CAST(id + ? AS TEXT) = ?", kGameIdBase, gameId);
  if (device.is_null()) return std::nullopt;
  return device.get<std::string>();
}

Json Players::Profile(const std::string& device) const {
  const Json profile = database_.Value("SELECT profile FROM players WHERE device = ?", device);
  return profile.is_null() ? Json::object() : Parse(profile.get<std::string>());
}

void Players::UpdateProfile(const std::string& device, const Json& members) const {
  Json profile = Profile(device);
  // Merges top-level members only: a nested object is replaced whole.
  profile.update(members);
  // The upsert keeps the row's id, and with it the game id; a REPLACE would assign a new one.
  database_.Run("INSERT INTO players (device, profile) VALUES (?1, ?2) ON CONFLICT (device) DO UPDATE SET profile = ?2",
                device, profile);
}

}  // namespace zg::backend
