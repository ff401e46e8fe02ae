#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The track of score boxes in a tournament.
class TournamentSoloRewardsManager : public Singleton<TournamentSoloRewardsManager> {
 public:
  void Init();
};

}  // namespace zg
