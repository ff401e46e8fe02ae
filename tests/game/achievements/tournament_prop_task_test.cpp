// The prop task as a tournament starts it: from the home page's button, through a level, to the claim.
#include <gmock/gmock.h>

#include "game/achievements/player_prop_task_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/tournament/championship_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr auto kHome = "UIHomePage";
constexpr auto kTask = "UIPropConsumeTask";
constexpr auto kLevel = "UIGameMenu";

PlayerPropTaskManager& Tasks() { return PlayerPropTaskManager::Instance(); }

void SetOwned(int propId, int count) {
  PlayerData& player = DataManager::Player();
  player.AddProp(propId, count - player.GetPropCount(propId), PropFrom::Unknown);
}

// Saturday: the weekend tournament, whose configuration asks for the prop task, runs until Monday.
GameOptions TournamentSaturday() {
  return GameOptions{.state = PlayerAtLevel(40).With([] {
                       SetOwned(ConfigData::SHUFFLE_ID, 2);
                       SetOwned(ConfigData::GOLD_ID, 500);
                     }),
                     .date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC)};
}

TEST(TournamentPropTask, ATournamentStartsTheTaskWhoseShufflesArePlayedAndClaimed) {
  GameDriver game(TournamentSaturday());
  ASSERT_TRUE(ChampionshipManager::Instance().IsOnProgressing());
  game.WaitForPage(kHome);
  ASSERT_TRUE(Tasks().IsViewPropTaskBtn()) << "the running tournament started the chain";
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageId, 1);
  const Node button = GameDriver::Find(kHome, "PropTaskButton");
  game.WaitUntil([&] { return GameDriver::CanTap(button); }, "the task's button", 2);

  // Not done yet: the page's button plays the current level.
  game.Tap(button);
  game.WaitForPage(kTask);
  EXPECT_TRUE(GameDriver::Shows("0/3"));
  EXPECT_NE(GameDriver::TextOf(kTask, "PlayButton"), "Abholen");
  game.Tap(kTask, "PlayButton");
  game.WaitForPageClosed(kTask);
  BoardPlayer player(game);
  player.WaitUntilPlayable();

  // Two shuffles from stock and one for coins.
  for (int shuffle = 0; shuffle < 3; ++shuffle) {
    player.WaitUntilPlayable();
    game.Tap(kLevel, "Panel/Props/Root/10003");
    game.Advance(2);
  }
  EXPECT_EQ(DataManager::Player().GetPropCount(ConfigData::SHUFFLE_ID), 0);
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 3);
  EXPECT_TRUE(Tasks().GetCurrentTaskIsComplete());
  player.WinLevel();

  // Back home, the button points at the reward, and the page pays it once.
  game.Restart();
  game.WaitForPage(kHome);
  game.WaitUntil(
      [&] { return GameDriver::Find(kHome, "PropTaskButton").FindDescendant("GiftTip").IsActiveInHierarchy(); },
      "the gift mark", 2);
  game.Tap(kHome, "PropTaskButton");
  game.WaitForPage(kTask);
  EXPECT_EQ(GameDriver::TextOf(kTask, "PlayButton"), "Abholen");
  const int coins = DataManager::Player().GetBalance();
  game.Tap(kTask, "PlayButton");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 40);
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageId, 2);
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 0);
  game.Advance(1);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 40);
}

// The weekend tournament begins on Friday while the game runs, after the weekday one that asks for no task: the
// button comes with it.
TEST(TournamentPropTask, ATournamentThatBeginsDuringPlayBringsTheButton) {
  GameOptions thursday = TournamentSaturday();
  thursday.date = QDateTime(QDate(2026, 6, 11), QTime(23, 58), Qt::UTC);
  GameDriver game(thursday);
  game.WaitForPage(kHome);
  EXPECT_FALSE(Tasks().IsViewPropTaskBtn());
  EXPECT_FALSE(GameDriver::Find(kHome, "PropTaskButton").IsActiveInHierarchy());

  game.SetBackendTime(QDateTime(QDate(2026, 6, 12), QTime(0, 0, 5), Qt::UTC));
  game.WaitUntil([] { return Tasks().IsViewPropTaskBtn(); }, "the chain to start", 120);
  game.WaitUntil([] { return GameDriver::Find(kHome, "PropTaskButton").IsActiveInHierarchy(); }, "the button", 2);
  game.Tap(kHome, "PropTaskButton");
  game.WaitForPage(kTask);
  EXPECT_TRUE(GameDriver::Shows("0/3"));
}

}  // namespace
}  // namespace zg::test
