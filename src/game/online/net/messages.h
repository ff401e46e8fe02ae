#pragma once

#include <QString>
#include <optional>

#include "game/data/championship_records.h"
#include "game/data/server_messages.h"

namespace zg {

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
  ZG_TABLE(CSAppleRevokeinfo);
  ZG_COLUMN(QString, code);
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }
};

}  // namespace zg
