#pragma once

#include <string>
#include <vector>

#include "backend/state/database.h"

namespace zg::backend {

/// The accounts of the cloud sign-in, the providers linked to them and the tokens that prove them. Tokens are kept
/// hashed; a custom token is good for one sign-in within an hour, an id token until its account is deleted.
class Accounts {
 public:
  /// The link error that names a credential of another account.
  static constexpr auto kCredentialInUse = "credential-already-in-use";
  static constexpr auto kFacebook = "facebook.com";

  struct Session {
    std::string uid;
    std::string idToken;
  };

  explicit Accounts(Database& database);

  /// A fresh custom token for the account of a device, which is made at its first call.
  [[nodiscard]] std::string CustomToken(const std::string& device, std::int64_t now) const;
  /// Throws a `Refusal` with status 401 for a token that is unknown, used or old.
  [[nodiscard]] Session SignInWithCustomToken(const std::string& token, std::int64_t now) const;
  /// The account that has this provider's `subject`, made if there is none.
  [[nodiscard]] Session SignInWithProvider(const std::string& provider, const std::string& subject) const;

  /// Throws a `Refusal` with status 401 for an unknown token.
  [[nodiscard]] std::string UidOf(const std::string& idToken) const;
  [[nodiscard]] std::vector<std::string> Providers(const std::string& uid) const;
  /// Throws a `Refusal` naming `kCredentialInUse` when another account has the subject.
  void Link(const std::string& uid, const std::string& provider, const std::string& subject) const;
  /// Every token of the device's account stops working.
  void RevokeDevice(const std::string& device) const;
  /// The account, its providers and its tokens.
  void Delete(const std::string& uid) const;

 private:
  [[nodiscard]] Session NewSession(const std::string& uid) const;

  Database& database_;
};

}  // namespace zg::backend
