#include "game/tournament/tournament_season_manager.h"

namespace zg {

// PENDING(tournament)
void TournamentSeasonManager::Init() {}

// PENDING(tournament)
int TournamentSeasonManager::GetCurSeasonCrownLevel() { return 0; }

// PENDING(tournament)
int TournamentSeasonManager::DoRewardCrownPoint(int /*points*/, bool /*isCompensate*/) { return 0; }

}  // namespace zg
