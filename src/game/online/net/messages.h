#pragma once

#include <QString>
#include <optional>

#include "game/data/championship_records.h"
#include "game/data/server_messages.h"

namespace zg {

/// "updateRoleinfo": how the player appears to others.
struct CSUpdateRoleinfo : CSRequestBase {
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }

  ZG_TABLE(CSUpdateRoleinfo);
  ZG_JSON_COLUMN(std::optional<QString>, name);  ///< Sent as null when the player has none.
  ZG_COLUMN(QString, picUrl);
  ZG_COLUMN(int, defaultIcon);
  ZG_COLUMN(int, crownLevel);
  ZG_COLUMN(int, frameId);
};

/// "login": the same, and the player's progress.
struct CSLogin : CSUpdateRoleinfo {
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }

  ZG_TABLE(CSLogin);
  ZG_COLUMN(int, curMedal);
  ZG_COLUMN(int, curTrophy);
  ZG_COLUMN(int, curLevel);
  ZG_COLUMN(int, masterLevel);
  ZG_COLUMN(QString, region);
  ZG_COLUMN(QString, facebookId);
};

/// A record that the reply leaves out, or sends as anything but an object, is none.
struct SCLoginMsg : SCBaseMsg {
  ZG_TABLE(SCLoginMsg);
  ZG_JSON_COLUMN(std::optional<ChampionshipUserInfo>, champUserInfo);
  ZG_JSON_COLUMN(std::optional<UnClaimedChampReward>, unClaimedReward);

  static SCLoginMsg FromJson(const Json& json) { return ReplyFromJson<SCLoginMsg>(json); }
};

/// "revokeTokens".
struct CSAppleRevokeinfo : CSRequestBase {
  ZG_TABLE(CSAppleRevokeinfo);
  ZG_COLUMN(QString, code);
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }
};

}  // namespace zg
