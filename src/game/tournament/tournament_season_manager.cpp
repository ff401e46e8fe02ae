#include "game/tournament/tournament_season_manager.h"

namespace zg {

// PENDING(tournament)
void TournamentSeasonManager::Init() {}

// PENDING(tournament)
int TournamentSeasonManager::GetCurSeasonCrownLevel() { return 0; }

// PENDING(tournament)
int TournamentSeasonManager::DoRewardCrownPoint(int /*points*/, bool /*isCompensate*/) { return 0; }

// PENDING(tournament)
int TournamentSeasonManager::CurSeasonId() const { return 0; }
Sprite TournamentSeasonManager::GetCrownIcon(int /*seasonId*/, int /*crownLevel*/) const { return {}; }
Sprite TournamentSeasonManager::GetSmallCrownIcon(int /*seasonId*/, int /*crownLevel*/) const { return {}; }

// PENDING(tournament)
bool TournamentSeasonManager::ShowRedPoint() const { return false; }

}  // namespace zg
