#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The tournament seasons and their crowns.
class TournamentSeasonManager : public Singleton<TournamentSeasonManager> {
 public:
  void Init();
  int GetCurSeasonCrownLevel();
  int DoRewardCrownPoint(int points, bool isCompensate);
};

}  // namespace zg
