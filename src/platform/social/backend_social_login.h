#pragma once

#include "platform/social/social_login.h"

namespace zg {

/// The social network that our backend keeps. Its login shows a sheet marked as a test, on which the player picks
/// one of the backend's test accounts or makes one; it remembers the login in a file of the data folder. Tests answer
/// the sheet through the switches below, and make the network fail through the backend's faults for "/graph/".
class BackendSocialLogin : public SocialLogin, public Mortal {
 public:
  static constexpr auto kLoginFile = "social-login.json";
  static constexpr auto kSheet = "UI/Account/SocialLoginStandIn";

  explicit BackendSocialLogin(QString folder);

  /// The test account that the next logins pick without showing the sheet.
  void SetAccount(QString name) { account_ = std::move(name); }
  /// While set, logins are cancelled, as a player would.
  void SetCancelling(bool cancelling) { cancelling_ = cancelling; }
  /// While set, initialisation fails.
  void SetFailingInit(bool failing) { failingInit_ = failing; }
  /// How often the app was activated.
  [[nodiscard]] int Activations() const { return activations_; }

  [[nodiscard]] bool IsInitialized() const override { return initialized_; }
  void Init(Owner owner, std::function<void()> done, std::function<void(bool shown)> shown) override;
  void ActivateApp() override { ++activations_; }

  void LogInWithReadPermissions(Owner owner, const QStringList& permissions,
                                std::function<void(const std::optional<SocialAccessToken>&)> done) override;
  void LogOut() override;
  [[nodiscard]] bool IsLoggedIn() const override { return token_.has_value(); }
  [[nodiscard]] std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }

  void GraphGet(Owner owner, const QString& path, GraphCallback done) override;
  void GraphDelete(Owner owner, const QString& path, GraphCallback done) override;
  void GetPicture(Owner owner, int width, int height,
                  std::function<void(const std::optional<QByteArray>&)> done) override;

 private:
  using LoginCallback = std::function<void(const std::optional<SocialAccessToken>&)>;

  void ShowSheet(Owner owner, LoginCallback done);
  void LogInAs(Owner owner, const QString& name, LoginCallback done);
  void Graph(Owner owner, const QString& path, const QByteArray& method, GraphCallback done);
  void Keep();

  QString path_;
  QString account_;
  bool cancelling_ = false;
  bool failingInit_ = false;
  bool initialized_ = false;
  int activations_ = 0;
  std::optional<SocialAccessToken> token_;
};

}  // namespace zg
