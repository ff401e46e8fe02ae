/*
 * Checks the helpers that depend on player data, configuration, language or open pages, and
 * therefore starts a game for each test. A test sets the player's state directly or through the
 * driver, calls the helper, and then reads its result or waits for the page it opened. The
 * expected texts are German.
 */
#include <gtest/gtest.h>

#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

TEST(CommonFlows, TellTheModeOfTheLevelBeingPlayed) {
  const GameDriver game(PlayerAtLevel(5));
  PlayerData& player = DataManager::Player();
  // 40003 and 40004 lie on either side of the border between the old and the current main levels.
  for (const auto& [level, mode] : {std::pair{40004, LevelMode::Main},
                                    {40003, LevelMode::MainOld},
                                    {100001, LevelMode::Daily},
                                    {9000001, LevelMode::Master}}) {
    player.PlayLevel = level;
    EXPECT_EQ(CommonMethod::GetCurrentPlayLevelMode(), mode) << level;
  }
  // Once all common levels are finished, the same 40004 counts as an old level.
  player.AllCommonLevelFinish = true;
  player.PlayLevel = 40004;
  EXPECT_EQ(CommonMethod::GetCurrentPlayLevelMode(), LevelMode::MainOld);
}

TEST(CommonFlows, UnlockEachPropAtItsOwnLevel) {
  const GameDriver game(PlayerAtLevel(2));
  for (const auto& [prop, feature] : {std::pair{ConfigData::HINT_ID1, E_FunctionConfig::E_Spyglass_Level},
                                      {ConfigData::HINT_ID2, E_FunctionConfig::E_Hint_Level},
                                      {ConfigData::SHUFFLE_ID, E_FunctionConfig::E_Shuffle_Level}}) {
    // A reference into the player's data, so both assignments below count for the next check at
    // once. The unlock level comes from the configuration, and one level below it the prop must be
    // locked, while BEE_ID is open even there.
    int& level = DataManager::Player().CurrentLevel;
    level = ConstantData::Instance().GetFunctionUnlockLevel(feature);
    EXPECT_TRUE(CommonMethod::IsPropUnlocked(prop));
    --level;
    EXPECT_FALSE(CommonMethod::IsPropUnlocked(prop));
    EXPECT_TRUE(CommonMethod::IsPropUnlocked(ConfigData::BEE_ID));
  }
}

TEST(CommonFlows, WarnOfAMissingNetwork) {
  GameDriver game(PlayerAtLevel(5));
  EXPECT_TRUE(CommonMethod::CheckNetWorkAvailableAndPopTips());
  game.SetOffline(true);
  EXPECT_FALSE(CommonMethod::CheckNetWorkAvailableAndPopTips());
  // The failed check opened this page itself; nothing else here asks for it.
  game.WaitForPage("UIWindowTips");
  EXPECT_TRUE(game.Shows("nicht online"));
}

TEST(CommonFlows, OfferTheLoginRewardOnce) {
  GameDriver game(PlayerAtLevel(5));
  EXPECT_TRUE(CommonMethod::CheckAddFBLoginReward());
  // The first call has used up the reward. That is kept with the player, so the answer is still
  // false after the restart.
  EXPECT_FALSE(CommonMethod::CheckAddFBLoginReward());
  game.WaitForPage("GameReward");
  EXPECT_TRUE(game.Shows("300"));
  game.Restart();
  EXPECT_FALSE(CommonMethod::CheckAddFBLoginReward());
}

TEST(CommonFlows, AMissingTextIsEmptyAndReported) {
  GameDriver game(PlayerAtLevel(5));
  EXPECT_EQ(CommonMethod::GetMonthName(3), "März");
  EXPECT_EQ(LocalLanguage::Item(-1), "");
  EXPECT_EQ(LocalLanguage::Item(999999), "");
  // Both unknown ids read as empty text, but together they leave a single fault.
  EXPECT_EQ(game.TakeFaults().size(), 1);
}

}  // namespace
}  // namespace zg::test
