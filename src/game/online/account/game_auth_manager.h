#pragma once

#include <QString>
#include <optional>

#include "game/core/init_waitting_interface.h"
#include "game/core/singleton.h"
#include "game/online/account/user_profile.h"

namespace zg {

/// The player's identity towards our servers: the game id, the login to the game server and the profile.
class GameAuthManager final : public Singleton<GameAuthManager>, public InitWaittingInterface {
 public:
  /// Makes the profile and asks for the game id.
  void Init();

  /// Throws before `Init`.
  UserProfile& GUserProfile() { return profile_.value(); }
  /// Empty until the server has assigned one.
  static QString GameUserId();

  /// Asks for the game id.
  void StartLogin();
  /// Logs in to the game server, whose reply goes to the tournaments. `WattingInit` waits for the outcome.
  void StartLogin2();
  Task WattingInit() override;

  /// Android never asks for consent to tracking.
  static bool IsNeedAuth() { return false; }

 private:
  std::optional<UserProfile> profile_;
  bool isWaittingLogin_ = false;
};

}  // namespace zg
