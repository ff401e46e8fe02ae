#pragma once

#include <optional>
#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The social network's test accounts, which the login dialog makes or logs in to, and their access tokens. Each
/// account has a password, kept only as its `PasswordHash`; an account made before there were passwords has none and
/// cannot be logged in to.
class SocialNetwork {
 public:
  static constexpr std::size_t kMinPasswordBytes = 8;
  static constexpr std::size_t kMaxPasswordBytes = 128;

  struct Login {
    std::string userId;
    std::string accessToken;
    std::int64_t expires = 0;  ///< Milliseconds since 1970.
  };

  explicit SocialNetwork(Database& database);

  /// Makes the test account and logs in to it. Throws a `Refusal`: 409 when the name is taken, 400 for a password
  /// that is too short or too long.
  [[nodiscard]] Login Create(const std::string& name, const std::string& password, std::int64_t now) const;
  /// Throws a `Refusal` with status 401 when there is no such account or the password is not its own; the two are
  /// told alike.
  [[nodiscard]] Login LogIn(const std::string& name, const std::string& password, std::int64_t now) const;
  /// The user of a valid access token.
  [[nodiscard]] std::optional<std::string> UserOf(const std::string& accessToken, std::int64_t now) const;
  /// Members "id" and "name".
  [[nodiscard]] Json Profile(const std::string& userId) const;
  /// Every test account but this one: {"data": [{"id", "name"}]}.
  [[nodiscard]] Json Others(const std::string& userId) const;
  /// Takes the game's permissions back: every token of the user stops working.
  void Revoke(const std::string& userId) const;

 private:
  [[nodiscard]] Login NewLogin(const Json& id, std::int64_t now) const;

  Database& database_;
};

}  // namespace zg::backend
