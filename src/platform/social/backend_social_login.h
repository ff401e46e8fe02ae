#pragma once

#include "engine/net/http.h"
#include "platform/social/social_login.h"

namespace zg {

/// The social network that our backend keeps. Its login shows a sheet marked as a test, on which the player logs in to
/// one of the backend's test accounts with its name and password, or makes one; it remembers the login (never the
/// password) in a file of the data folder. Tests answer the sheet through the switches below, and make the network fail
/// through the backend's faults for "/graph/".
class BackendSocialLogin : public SocialLogin, public Mortal {
 public:
  static constexpr auto kLoginFile = "social-login.json";
  static constexpr auto kSheet = "UI/Account/SocialLoginStandIn";
  /// As the backend checks it for a new account.
  static constexpr int kMinPasswordBytes = 8;

  explicit BackendSocialLogin(QString folder);

  /// The test account that the next logins pick without showing the sheet; it is made at the first of them.
  void SetAccount(QString name, QString password) {
    account_ = std::move(name);
    password_ = std::move(password);
  }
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

  /// What the network answered to a login or to a new account.
  using ReplyCallback = std::function<void(const HttpResponse&)>;
  static constexpr int kWrongPassword = 401;
  static constexpr int kTaken = 409;

  void ShowSheet(Owner owner, LoginCallback done);
  void SendLogin(Owner owner, const QString& path, const QString& name, const QString& password, ReplyCallback done);
  /// The login of a reply that carries one, which is then kept.
  std::optional<SocialAccessToken> Accept(const HttpResponse& response);
  void Graph(Owner owner, const QString& path, const QByteArray& method, GraphCallback done);
  void Keep();

  QString path_;
  QString account_;
  QString password_;
  bool cancelling_ = false;
  bool failingInit_ = false;
  bool initialized_ = false;
  int activations_ = 0;
  std::optional<SocialAccessToken> token_;
};

}  // namespace zg
