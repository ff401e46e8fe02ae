#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "game/core/singleton.h"

namespace zg {

/// The player's social account: its login, its profile facts and picture, its friends who play, and taking the game's
/// permissions back. A login is announced with `E_FB_LOGIN_SUCCESS`, which the cloud sign-in hears.
class FbManager : public Singleton<FbManager> {
 public:
  static constexpr auto FbPicPath = "/FbPic";
  /// Preference keys.
  static constexpr auto kIsFbLoginKey = "IsFbLogin";
  static constexpr auto kFriendsKey = "FbFriendsId";
  /// Key-value keys.
  static constexpr auto kFbIdKey = "FbId";
  static constexpr auto kFbNameKey = "FbName";

  /// Reports whether the client is ready. A failed initialisation reports false.
  void InitFb(std::function<void(bool)> callback = {});
  /// Hears the token text, or none when the login did not succeed.
  void Login(std::function<void(const std::optional<QString>&)> callback = {});
  void LogOut();

  void GetFbInfo(std::function<void(bool)> callback = {});
  void GetFbFriendsList(std::function<void(bool)> callback = {});
  /// None on an error.
  void GetFbPicture(int width, int height, std::function<void(const std::optional<QByteArray>&)> callback);
  void RevokePermissions(std::function<void(bool)> callback);

  /// The client's own state, not the stored one.
  bool IsFbLogin();
  QString FbId();
  static QString FbPicSavePath();

 private:
  void LoginFb(std::function<void(const std::optional<QString>&)> callback);
};

}  // namespace zg
