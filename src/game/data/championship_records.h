#pragma once

#include "game/data/row_json.h"

namespace zg {

// Replies of the game server. Their columns are the members of the reply, read by the tolerant generic mapping.

/// One tournament that the server runs. Its times are milliseconds since 1970.
struct ChampionshipConfig {
  ZG_TABLE(ChampionshipConfig);
  ZG_COLUMN(int, chamId);
  ZG_COLUMN(int, chamFly);  ///< A `ChampionshipType`.
  ZG_COLUMN(qint64, startTime);
  ZG_COLUMN(qint64, endTime);
  ZG_COLUMN(qint64, delayTime);  ///< How long after its end it is still shown.
  ZG_COLUMN(int, limitLevel);
  ZG_COLUMN(QString, award);
  ZG_COLUMN(QString, winPointReward);
  ZG_COLUMN(QString, scoreTaskType);
  ZG_COLUMN(QString, scoreTaskParams);
  ZG_COLUMN(int, itemTask);

  static ChampionshipConfig FromJson(const Json& json) { return RowFromJson<ChampionshipConfig>(json); }
};

/// The player's state in the tournament entered last.
struct ChampionshipUserInfo {
  ZG_TABLE(ChampionshipUserInfo);
  ZG_COLUMN(int, chamId);
  ZG_COLUMN(int, roomId);
  ZG_COLUMN(int, chamFly);
  ZG_COLUMN(qint64, score);
  ZG_COLUMN(int, isReward);
  ZG_COLUMN(int, rank);

  static ChampionshipUserInfo FromJson(const Json& json) { return RowFromJson<ChampionshipUserInfo>(json); }
};

/// The award of a finished tournament that the player has yet to claim.
struct UnClaimedChampReward {
  ZG_TABLE(UnClaimedChampReward);
  ZG_COLUMN(int, chamId);
  ZG_COLUMN(int, roomId);
  ZG_COLUMN(int, chamFly);
  ZG_COLUMN(int, rank);
  ZG_COLUMN(QString, award);
  ZG_COLUMN(int, winPointReward);

  static UnClaimedChampReward FromJson(const Json& json) { return RowFromJson<UnClaimedChampReward>(json); }
};

}  // namespace zg
