#include "game/battlepass/battle_pass_manager.h"

namespace zg {

// PENDING(battlepass)
void BattlePassManager::Init() {}

}  // namespace zg
