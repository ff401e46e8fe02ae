/*
 * Moves the chain of prop tasks along with events and checks the stage, the progress and the
 * deadline that the manager keeps. StartChain has to come first, since progress belongs to a
 * running chain. A stage that reaches its target stays where it is until its reward is claimed on
 * the page; the claim pays coins and opens the next stage with progress 0. Two tests restart the
 * game, one to see that progress is kept and one to see that the deadline also passes while the
 * game is closed.
 */
#include <gmock/gmock.h>

#include "engine/widgets/widgets.h"
#include "game/achievements/player_prop_task_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "support/game_driver.h"
#include "support/reports.h"

namespace zg::test {
namespace {

// The shipped chain: 3 shuffles, then 2 spyglasses, then 2 hints, within one day.
constexpr int kShuffle = ConfigData::SHUFFLE_ID;

PlayerPropTaskManager& Tasks() { return PlayerPropTaskManager::Instance(); }

// Sets PlayLevel before the event because the start depends on it: with 40003 the event starts
// nothing, with the default 40040 it starts the chain.
void StartChain(int playLevel = 40040) {
  DataManager::Player().PlayLevel = playLevel;
  EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
}

TEST(PropTask, StartsOnlyOnceAndOnlyWhenUnlocked) {
  GameDriver game(PlayerAtLevel(40));
  StartChain(40003);
  EXPECT_FALSE(Tasks().IsViewPropTaskBtn());
  StartChain();
  ASSERT_TRUE(Tasks().IsViewPropTaskBtn());
  const QString deadline = Tasks().PropTaskData().FinishTime;
  // Moves the clock between the two starts, so a second start that took effect would give a
  // different deadline.
  game.Advance(2);
  StartChain();
  EXPECT_EQ(Tasks().PropTaskData().FinishTime, deadline);
}

TEST(PropTask, CountsOnlyTheStagesPropAndCapsIt) {
  GameDriver game(PlayerAtLevel(40));
  StartChain();
  // Gold is not the prop of the first stage, so these 50 leave the progress alone and the next
  // event brings it to 2.
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, ConfigData::GOLD_ID, 50);
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, kShuffle, 2);
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 2);
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, kShuffle, 3);
  // 2 + 3 would be 5, but progress stops at the stage's target of 3.
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 3);
  EXPECT_TRUE(Tasks().GetCurrentTaskIsComplete());
  // Counted just before the extra spend, so that the rows it causes can be told from the earlier
  // ones.
  const std::size_t reported = ReportedRows(game, "PropConsumeTask").size();
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, kShuffle, 1);
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 3);
  const std::vector<Json> rows = ReportedRows(game, "PropConsumeTask");
  ASSERT_EQ(rows.size(), reported + 1);  // every spend of the stage's prop is reported, also one past its target
  EXPECT_EQ(rows.back()["processDone"], 3);

  // Comes back after 60 seconds, well within the day, so the chain and its progress must have been
  // saved.
  game.Restart(60);
  EXPECT_TRUE(Tasks().IsViewPropTaskBtn());
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 3);
}

TEST(PropTask, ThePageClaimsTheStageAndTheChainMovesOn) {
  GameDriver game(PlayerAtLevel(40));
  StartChain();
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, kShuffle, 3);
  const int coins = DataManager::Player().GetBalance();
  game.OpenPage("UIPropConsumeTask");
  EXPECT_EQ(GameDriver::TextOf("UIPropConsumeTask", "PlayButton"), "Abholen");
  game.Tap("UIPropConsumeTask", "PlayButton");
  game.WaitForPage("GameReward");
  // One claim per opening: the page stays under the reward with its button off.
  EXPECT_FALSE(Button(GameDriver::Find("UIPropConsumeTask", "PlayButton")).IsInteractable());
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 40);
  // The claim is what moves the chain on; reaching the target of 3 did not do it.
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageId, 2);
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 0);
  EXPECT_TRUE(Tasks().IsViewPropTaskBtn());
}

TEST(PropTask, TheHomeButtonOpensWhatIsLeftAndThePageStartsTheLevel) {
  GameDriver game(PlayerAtLevel(40));
  game.WaitForPage("UIHomePage");
  StartChain();
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, kShuffle, 2);
  game.Advance(0.5);
  const Node button = GameDriver::Find("UIHomePage", "PropTaskButton");
  // With 2 of 3 shuffles spent there is nothing to claim, so the gift mark stays off.
  EXPECT_FALSE(button.FindDescendant("GiftTip").IsActive());
  game.Tap(button);
  game.WaitForPage("UIPropConsumeTask");
  EXPECT_EQ(GameDriver::TextOf("UIPropConsumeTask", "Progress"), "2/3");
  EXPECT_EQ(GameDriver::TextOf("UIPropConsumeTask", "PlayButton"), "Spielen");
  // The same button that claims a finished stage starts a level while the stage is unfinished.
  game.Tap("UIPropConsumeTask", "PlayButton");
  game.WaitForPageClosed("UIPropConsumeTask");
  game.WaitForPage("UIGameMenu");
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 2);
}

TEST(PropTask, EndsAtTheDeadlineAlsoWhileTheGameIsClosed) {
  GameDriver game(PlayerAtLevel(40));
  StartChain();
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, kShuffle, 1);
  // 25 hours are 90000 seconds, one hour more than the 86400 of the day that the chain lasts.
  game.Restart(25 * 3600);
  EXPECT_FALSE(Tasks().IsViewPropTaskBtn());
  // An empty finish time goes with a chain that is not running; the one shuffle already counted is
  // dropped along with it.
  EXPECT_TRUE(Tasks().PropTaskData().FinishTime.isEmpty());
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageId, 1);
  EXPECT_EQ(Tasks().PropTaskData().CurrentStageProgress, 0);
}

}  // namespace
}  // namespace zg::test
