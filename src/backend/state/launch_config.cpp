/*
 * Lays the stored members over built-in defaults at each read, so a change shows at the next call.
 */
#include "backend/state/launch_config.h"

namespace zg::backend {

LaunchConfig::LaunchConfig(Database& database) : database_(database) {
  database.Run("CREATE TABLE IF NOT EXISTS launch_config (member TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

Json LaunchConfig::Get() const {
  Json config = {{"rankMinVersion", "1.0.0"}, {"maxLevel", 1000},     {"announcement", ""},
                 {"minVersion", ""},          {"adTraceTipMode", ""}, {"attSystemisOpen", 0}};
  for (const Json& row : database_.Run("SELECT * FROM launch_config")) {
    // A stored member without a default is added as well.
    config[TextMember(row, "member")] = Parse(TextMember(row, "value"));
  }
  return config;
}

void LaunchConfig::Set(const std::string& member, const Json& value) const {
  // Kept as JSON text, so the type survives: the string "1" and the number 1 read back
  // differently.
  database_.Run("REPLACE INTO launch_config VALUES (?, ?)", member, Dump(value));
}

}  // namespace zg::backend
