#pragma once

#include <vector>

#include "engine/base/json.h"
#include "platform/cloud/cloud_auth.h"

namespace zg {

/// The cloud sign-in that our backend keeps. It remembers its user in a file of the data folder. Tests make it fail
/// through the backend's faults for "/auth/".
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

  [[nodiscard]] QString IdToken() const override { return idToken_; }

 private:
  struct Listener {
    int id;
    Owner owner;
    std::function<void()> changed;
  };

  void SignIn(Owner owner, const QString& endpoint, const Json& body, Callback done);
  void SetUser(std::optional<CloudUser> user, QString idToken);
  void Tell();

  QString path_;
  std::optional<CloudUser> user_;
  QString idToken_;
  std::vector<Listener> listeners_;
  int nextListener_ = 0;
};

}  // namespace zg
