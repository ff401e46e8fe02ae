#pragma once

#include <QString>
#include <optional>

#include "engine/base/json.h"
#include "game/data/championship_records.h"

namespace zg {

/// The header of every message to the game server, filled when the message is made.
struct CSRequestBase {
  CSRequestBase();
  virtual ~CSRequestBase() = default;

  /// A derived message adds its members to those of its base.
  [[nodiscard]] virtual Json ToJson() const;

  QString uuid;
  QString version;
  int os = 0;
  int platform = 0;
  qint64 clientTime = 0;  ///< Seconds since 1970.
};

/// The header of every reply of the game server.
struct SCBaseMsg {
  std::optional<qint64> serverTime;  ///< Milliseconds since 1970; none when it is missing or absurd.
  int resultCode = 0;                ///< Anything but 0 is a refusal.

  static SCBaseMsg FromJson(const Json& json);
};

/// "updateRoleinfo": how the player appears to others.
struct CSUpdateRoleinfo : CSRequestBase {
  [[nodiscard]] Json ToJson() const override;

  std::optional<QString> name;
  QString picUrl;
  int defaultIcon = 0;
  int crownLevel = 0;
  int frameId = 0;
};

/// "login": the same, and the player's progress.
struct CSLogin : CSUpdateRoleinfo {
  [[nodiscard]] Json ToJson() const override;

  int curMedal = 0;
  int curTrophy = 0;
  int curLevel = 0;
  int masterLevel = 0;
  QString region;
  QString facebookId;
};

struct SCLoginMsg : SCBaseMsg {
  std::optional<ChampionshipUserInfo> champUserInfo;
  std::optional<UnClaimedChampReward> unClaimedReward;

  static SCLoginMsg FromJson(const Json& json);
};

/// "revokeTokens".
struct CSAppleRevokeinfo : CSRequestBase {
  [[nodiscard]] Json ToJson() const override;

  QString code;
};

}  // namespace zg
