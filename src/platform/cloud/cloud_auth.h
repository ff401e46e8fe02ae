#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "engine/base/lifetime.h"

namespace zg {

/// A provider's proof of a player, to sign in with or to link to an account.
struct AuthCredential {
  QString provider;  ///< Such as `kFacebookProvider`.
  QString accessToken;

  [[nodiscard]] bool IsValid() const { return !provider.isEmpty() && !accessToken.isEmpty(); }
};

inline constexpr auto kFacebookProvider = "facebook.com";
inline constexpr auto kAppleProvider = "apple.com";

/// An account of the cloud sign-in.
struct CloudUser {
  QString uid;
  QStringList providers;  ///< Those linked to it, such as `kFacebookProvider`.

  bool operator==(const CloudUser&) const = default;
};

/// How a sign-in or a link ended.
struct AuthResult {
  /// The link refusal for a credential that belongs to another account.
  static constexpr int kCredentialAlreadyInUse = 10;

  bool cancelled = false;
  QString error;      ///< Empty on success.
  int errorCode = 0;  ///< For a refused link.
  /// A credential that a refused link hands back for signing in instead; none when it has none.
  std::optional<AuthCredential> updatedCredential;
  std::optional<CloudUser> user;

  [[nodiscard]] bool Ok() const { return !cancelled && error.isEmpty(); }
};

/// The cloud sign-in. It remembers its user across runs. Callbacks run on the main thread, in a later frame.
///
/// The newest sign-in wins: one that answers after a sign-in that began later has signed in changes nothing and ends
/// cancelled, so that a slow answer never takes the account of a sign-in that the player made since.
class CloudAuth {
 public:
  using Callback = std::function<void(const AuthResult&)>;

  virtual ~CloudAuth() = default;

  [[nodiscard]] virtual std::optional<CloudUser> CurrentUser() const = 0;
  /// Told once soon after, and after every change of the current user, until the guard goes.
  [[nodiscard]] virtual ScopeGuard OnStateChanged(Owner owner, std::function<void()> changed) = 0;

  virtual void SignInWithCustomToken(Owner owner, const QString& token, Callback done) = 0;
  virtual void SignInWithCredential(Owner owner, const AuthCredential& credential, Callback done) = 0;
  /// Adds the credential's provider to the current user.
  virtual void LinkWithCredential(Owner owner, const AuthCredential& credential, Callback done) = 0;
  virtual void SignOut() = 0;
  /// Deletes the current user's account and signs out.
  virtual void DeleteUser(Owner owner, Callback done) = 0;

  /// What proves the current user to the cloud database; empty without one. It may have expired: see `Authorize`.
  [[nodiscard]] virtual QString IdToken() const = 0;

  /// Hands `done` an id token that the backend takes: the current one while it is fresh, else a renewed one. A
  /// `rejected` token, one that the backend has just refused, is renewed whatever its age. Empty when nobody is signed
  /// in or the renewal failed. A renewal that the backend refuses (the session was revoked) signs out, which the
  /// listeners hear. `done` runs at once or in a later frame.
  virtual void Authorize(Owner owner, std::function<void(const QString& idToken)> done,
                         const QString& rejected = {}) = 0;
  /// The device that this installation is, and the secret that proves it (empty before it has one): a renewal and a
  /// credential sign-in name them, so that the session acts for this device.
  virtual void SetDevice(const QString& deviceId, const QString& secret) = 0;
};

}  // namespace zg
