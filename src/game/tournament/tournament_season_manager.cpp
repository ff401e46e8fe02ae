#include "game/tournament/tournament_season_manager.h"

namespace zg {

// PENDING(tournament)
void TournamentSeasonManager::Init() {}

}  // namespace zg
