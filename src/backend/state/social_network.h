#pragma once

#include <optional>
#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The social network's test accounts, which the login dialog picks or makes, and their access tokens.
class SocialNetwork {
 public:
  struct Login {
    std::string userId;
    std::string accessToken;
    std::int64_t expires = 0;  ///< Milliseconds since 1970.
  };

  explicit SocialNetwork(Database& database);

  /// Logs in as the test account of that name, made at its first login.
  [[nodiscard]] Login LogIn(const std::string& name, std::int64_t now) const;
  /// The user of a valid access token.
  [[nodiscard]] std::optional<std::string> UserOf(const std::string& accessToken, std::int64_t now) const;
  /// Members "id" and "name".
  [[nodiscard]] Json Profile(const std::string& userId) const;
  /// Every test account but this one: {"data": [{"id", "name"}]}.
  [[nodiscard]] Json Others(const std::string& userId) const;
  /// Takes the game's permissions back: every token of the user stops working.
  void Revoke(const std::string& userId) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
