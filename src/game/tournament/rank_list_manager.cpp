#include "game/tournament/rank_list_manager.h"

namespace zg {

// PENDING(tournament)
void RankListManager::Init() {}

}  // namespace zg
