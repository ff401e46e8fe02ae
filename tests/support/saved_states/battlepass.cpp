// A player who has come past the unlock level has joined the open season of the battle pass already.

#include "game/battlepass/battle_pass_manager.h"
#include "support/saved_state.h"

namespace zg::test {
namespace {

const SettlingStep kBattlePass("battlepass", [](int /*levelNumber*/) { BattlePassManager::Instance().Check(); });

}  // namespace
}  // namespace zg::test
