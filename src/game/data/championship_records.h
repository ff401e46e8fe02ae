#pragma once

#include <QString>

#include "engine/base/json.h"

namespace zg {

/// One tournament that the server runs. Its times are milliseconds since 1970.
struct ChampionshipConfig {
  int chamId = 0;
  int chamFly = 0;  ///< A `ChampionshipType`.
  qint64 startTime = 0;
  qint64 endTime = 0;
  qint64 delayTime = 0;  ///< How long after its end it is still shown.
  int limitLevel = 0;
  QString award;
  QString winPointReward;
  QString scoreTaskType;
  QString scoreTaskParams;
  int itemTask = 0;

  static ChampionshipConfig FromJson(const Json& json);
};

/// The player's state in the tournament entered last.
struct ChampionshipUserInfo {
  int chamId = 0;
  int roomId = 0;
  int chamFly = 0;
  qint64 score = 0;
  int isReward = 0;
  int rank = 0;

  static ChampionshipUserInfo FromJson(const Json& json);
};

/// The award of a finished tournament that the player has yet to claim.
struct UnClaimedChampReward {
  int chamId = 0;
  int roomId = 0;
  int chamFly = 0;
  int rank = 0;
  QString award;
  int winPointReward = 0;

  static UnClaimedChampReward FromJson(const Json& json);
};

}  // namespace zg
