#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/battlepass/pages/ui_battle_pass.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

void SetPoints(int points) {
  Json record = ParseJson(UPlayerPrefs::GetString(BattlePassManager::kArchiveKey)).value_or(Json::object());
  record["completeNewLevelNumAfterEnterBattlepass"] = std::to_string(points);
  UPlayerPrefs::SetString(BattlePassManager::kArchiveKey, DumpJson(record));
  BattlePassManager::Instance().InitData();
  BattlePassManager::Instance().CheckLevelPass();
}

TEST(PassPage, TheBeginPageShowsOnceAndAClaimedFreeTierIsKeptOverARestart) {
  GameDriver game(PlayerAtLevel(40).Without("battlepass"));
  game.WaitForPage("UIBattlePassBegin");
  game.Tap("UIBattlePassBegin", "PlayButton");
  game.WaitForPage("UIBattlePass");
  EXPECT_EQ(GameDriver::TextOf("UIBattlePass", "Points"), "0");
  game.Tap("UIBattlePass", "CloseButton");
  game.WaitForPageClosed("UIBattlePass");

  // Four new levels unlock the first two tiers, whose first free reward is 50 coins.
  SetPoints(4);
  const int coins = DataManager::Player().GetBalance();
  game.OpenPage("UIBattlePass");
  EXPECT_TRUE(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("FreeClaim").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("PayClaim").IsActive());
  EXPECT_TRUE(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("PayLock").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIBattlePass", "Tier3").FindDescendant("FreeClaim").IsActive());
  game.Advance(0.5);
  game.Tap(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("FreeClaim"));
  game.WaitForPage("GameReward");
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 50);  // credited once, by the pass
  EXPECT_TRUE(BattlePassManager::Instance().FreeItemHasClaimStateList[0]);

  game.Restart();
  BattlePassManager& pass = BattlePassManager::Instance();
  EXPECT_TRUE(pass.FreeItemHasClaimStateList[0]);
  EXPECT_FALSE(pass.FreeItemHasClaimStateList[1]);
  EXPECT_EQ(pass.GetCompleteLevelTotalCount(), 4);
  EXPECT_FALSE(GameDriver::IsOpen("UIBattlePassBegin"));  // joined already
  EXPECT_GE(DataManager::Player().GetBalance(), coins + 50);
}

}  // namespace
}  // namespace zg::test
