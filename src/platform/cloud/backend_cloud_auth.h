#pragma once

#include <vector>

#include "engine/base/json.h"
#include "platform/cloud/cloud_auth.h"

namespace zg {

/// The cloud sign-in that our backend keeps. It remembers its user and the session's tokens in a file of the data
/// folder that only its owner may read, and renews the id token with the refresh token when it has expired. Tests
/// make it fail through the backend's faults for "/auth/".
class BackendCloudAuth : public CloudAuth {
 public:
  static constexpr auto kUserFile = "cloud-user.json";

  explicit BackendCloudAuth(QString folder);

  [[nodiscard]] std::optional<CloudUser> CurrentUser() const override { return user_; }
  [[nodiscard]] ScopeGuard OnStateChanged(Owner owner, std::function<void()> changed) override;

  void SignInWithCustomToken(Owner owner, const QString& token, Callback done) override;
  void SignInWithCredential(Owner owner, const AuthCredential& credential, Callback done) override;
  void LinkWithCredential(Owner owner, const AuthCredential& credential, Callback done) override;
  void SignOut() override;
  void DeleteUser(Owner owner, Callback done) override;

  [[nodiscard]] QString IdToken() const override { return tokens_.idToken; }
  void Authorize(Owner owner, std::function<void(const QString& idToken)> done, const QString& rejected = {}) override;
  void SetDevice(const QString& deviceId, const QString& secret) override;

 private:
  struct Listener {
    int id;
    Owner owner;
    std::function<void()> changed;
  };

  struct Tokens {
    QString idToken;
    QString refreshToken;
    qint64 expires = 0;  ///< Milliseconds since 1970 by the device's clock; 0 for a token of unknown age.
  };

  void SignIn(Owner owner, const QString& endpoint, const Json& body, Callback done);
  void Renew();
  void SetUser(std::optional<CloudUser> user, Tokens tokens);
  void Tell();

  QString path_;
  std::optional<CloudUser> user_;
  Tokens tokens_;
  QString deviceId_;
  QString secret_;
  std::vector<std::function<void(const QString&)>> waiting_;  ///< For the renewal under way.
  Mortal life_;                                               ///< Owns the renewals.
  std::vector<Listener> listeners_;
  int nextListener_ = 0;
  int signInsBegun_ = 0;  ///< Numbers each sign-in as it begins.
  int signedInBy_ = 0;    ///< The number of the sign-in whose user holds.
};

}  // namespace zg
