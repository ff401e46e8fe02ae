#include "game/battlepass/battle_pass_manager.h"

namespace zg {

// PENDING(battlepass)
void BattlePassManager::Init() {}

// PENDING(battlepass)
bool BattlePassManager::IsInitSucess() const { return false; }

}  // namespace zg
