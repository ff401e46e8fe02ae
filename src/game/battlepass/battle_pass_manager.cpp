#include "game/battlepass/battle_pass_manager.h"

namespace zg {

// PENDING(battlepass)
void BattlePassManager::Init() {}

// PENDING(battlepass)
bool BattlePassManager::IsInitSucess() const { return false; }

// PENDING(battlepass): the daily rights of a bought pass.
bool BattlePassManager::HasShopDailyRight() const { return false; }
bool BattlePassManager::HasAdDailyRight() const { return false; }
void BattlePassManager::ConsumeAdDailyRight() {}
int BattlePassManager::GetAdHasCompleteNum() const { return 0; }
int BattlePassManager::BattlePassVideoCoins() const { return 0; }
int BattlePassManager::BattlePassAdTargetNum() const { return 0; }

}  // namespace zg
