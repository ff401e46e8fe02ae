#include "game/tournament/tournament_solo_rewards_manager.h"

namespace zg {

// PENDING(tournament)
void TournamentSoloRewardsManager::Init() {}

}  // namespace zg
