#pragma once

#include <optional>
#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The devices that have called: their game ids, and the profiles that other players see.
class Players {
 public:
  explicit Players(Database& database);

  /// Assigned at the first call, and the same ever after.
  [[nodiscard]] std::string GameId(const std::string& device) const;
  [[nodiscard]] std::optional<std::string> DeviceOf(const std::string& gameId) const;

  /// The members last sent by "login" and "updateRoleinfo"; an empty object for a device that has sent none.
  [[nodiscard]] Json Profile(const std::string& device) const;
  void UpdateProfile(const std::string& device, const Json& members) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
