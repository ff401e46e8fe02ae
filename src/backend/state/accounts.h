#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/state/database.h"

namespace zg::backend {

/// The accounts of the cloud sign-in, the providers linked to them and the tokens that prove them.
///
/// A device proves itself by its id and the secret that it was handed at its first contact. A custom token is good for
/// one sign-in within an hour; an id token for an hour; a refresh token renews the id token until its account's tokens
/// are revoked or the account is deleted. Every session knows the device that proved itself for it, if any: that is
/// the player for whom its calls to the game server act. Secrets and tokens are kept only as their hash.
class Accounts {
 public:
  /// The link error that names a credential of another account.
  static constexpr auto kCredentialInUse = "credential-already-in-use";
  static constexpr auto kFacebook = "facebook.com";
  static constexpr std::int64_t kIdTokenMilliseconds = 3'600'000;

  struct Session {
    std::string uid;
    std::string idToken;
    std::string refreshToken;
  };

  /// Whom a valid id token names.
  struct Caller {
    std::string uid;
    std::string device;  ///< Empty when no device proved itself for the session.
  };

  struct DeviceToken {
    std::string token;
    std::string secret;  ///< Only when it was handed out just now.
  };

  explicit Accounts(Database& database);

  /// A fresh custom token for the account of a device. At its first call the device's account is made and its secret
  /// handed out; later calls need that secret. A device whose account an older version made has no secret yet: it gets
  /// one when `caller` is signed in to that account. Throws a `Refusal` with status 401 otherwise.
  [[nodiscard]] DeviceToken CustomToken(const std::string& device, const std::string& secret,
                                        const std::optional<Caller>& caller, std::int64_t now) const;
  /// Throws a `Refusal` with status 401 for a token that is unknown, used or old.
  [[nodiscard]] Session SignInWithCustomToken(const std::string& token, std::int64_t now) const;
  /// The account that has this provider's `subject`, made if there is none. `device` proved itself, or is empty.
  [[nodiscard]] Session SignInWithProvider(const std::string& provider, const std::string& subject,
                                           const std::string& device, std::int64_t now) const;
  /// A new id token for a refresh token. A session without a device gains `device` when it proves itself. Throws a
  /// `Refusal` with status 401 for a refresh token that is unknown or revoked.
  [[nodiscard]] Session Refresh(const std::string& refreshToken, const std::string& device, std::int64_t now) const;
  /// Whether `secret` is the device's; false for a device without one.
  [[nodiscard]] bool Proves(const std::string& device, const std::string& secret) const;

  /// Throws a `Refusal` with status 401 for an id token that is unknown or expired.
  [[nodiscard]] Caller CallerOf(const std::string& idToken, std::int64_t now) const;
  /// None for an id token that is unknown or expired.
  [[nodiscard]] std::optional<Caller> FindCaller(const std::string& idToken, std::int64_t now) const;
  [[nodiscard]] std::vector<std::string> Providers(const std::string& uid) const;
  /// Throws a `Refusal` naming `kCredentialInUse` when another account has the subject.
  void Link(const std::string& uid, const std::string& provider, const std::string& subject) const;
  /// Every token of the device's own account and of every session that the device proved stops working.
  void RevokeDevice(const std::string& device) const;
  /// The account, its providers and its tokens.
  void Delete(const std::string& uid) const;

 private:
  [[nodiscard]] Session NewSession(const std::string& uid, const std::string& device, std::int64_t now) const;
  [[nodiscard]] std::string NewIdToken(const std::string& uid, const std::string& device, std::int64_t now) const;

  Database& database_;
};

}  // namespace zg::backend
