#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "engine/base/json.h"
#include "engine/base/lifetime.h"

namespace zg {

/// The social network's proof that the player logged in to the game.
struct SocialAccessToken {
  QString userId;
  QString tokenString;
  QDateTime expirationTime;
  QDateTime lastRefresh;
};

/// The answer of a graph request.
struct GraphResult {
  QString error;  ///< Empty on success.
  Json result;    ///< The reply's object.
  QString rawResult;

  [[nodiscard]] bool Ok() const { return error.isEmpty(); }
};

/// The social network's client: login, and the graph requests of the logged-in player. It keeps the login across
/// runs. Callbacks run on the main thread, in a later frame.
class SocialLogin {
 public:
  using GraphCallback = std::function<void(const GraphResult&)>;

  virtual ~SocialLogin() = default;

  [[nodiscard]] virtual bool IsInitialized() const = 0;
  /// `shown` hears false while the network's own screens cover the game, and true when they are gone.
  virtual void Init(Owner owner, std::function<void()> done, std::function<void(bool shown)> shown) = 0;
  virtual void ActivateApp() = 0;

  /// None when the player cancelled or the login failed.
  virtual void LogInWithReadPermissions(Owner owner, const QStringList& permissions,
                                        std::function<void(const std::optional<SocialAccessToken>&)> done) = 0;
  virtual void LogOut() = 0;
  [[nodiscard]] virtual bool IsLoggedIn() const = 0;
  [[nodiscard]] virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;

  /// `path` as the graph names it, such as "/me?fields=id,name".
  virtual void GraphGet(Owner owner, const QString& path, GraphCallback done) = 0;
  virtual void GraphDelete(Owner owner, const QString& path, GraphCallback done) = 0;
  /// A PNG; none on an error.
  virtual void GetPicture(Owner owner, int width, int height,
                          std::function<void(const std::optional<QByteArray>&)> done) = 0;
};

}  // namespace zg
