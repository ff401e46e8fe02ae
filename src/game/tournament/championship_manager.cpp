#include "game/tournament/championship_manager.h"

namespace zg {

// PENDING(tournament)
void ChampionshipManager::Init() {}

}  // namespace zg
