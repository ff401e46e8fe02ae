/*
 * Sends the game to the background for a while and checks what the player finds on return. Below
 * 300 s the same pages are still there; from 300 s on the game reloads, so the nodes, timers and
 * handlers of the old run must be gone while the player's data stays. The last test interrupts the
 * launch itself again and again.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/records/medal_owned.h"
#include "game/events/wheel/wheel_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

std::vector<int> ListenerCounts() {
  std::vector<int> counts;
  // The index is the event's key, so two lists that differ show which event lost or gained a
  // handler.
  for (int key = 0; key < EventKey::kCount; ++key) counts.push_back(EventDispatcher::ListenerCount(key));
  return counts;
}

TEST(Pause, UnderFiveMinutesThePlayerFindsTheGameAsItWas) {
  GameDriver game({.state = PlayerAtLevel(5), .date = QDateTime(QDate(2026, 6, 10), QTime(23, 57), Qt::UTC)});
  const Node home = game.WaitForPage("UIHomePage");
  // 299 s after 23:57 it is 00:01:59 on the next day. The page stays although the date changes,
  // and the second login day is still counted.
  game.Pause(299);
  EXPECT_TRUE(home.IsActiveInHierarchy());
  EXPECT_EQ(PlayerBehaiverData::Instance().GetPlayerLoginDays(), 2);
}

TEST(Pause, AfterFiveMinutesTheGameReloadsWithItsProgressAndNoHandlerDoubled) {
  GameDriver game(PlayerAtLevel(5));
  const Node oldHome = game.WaitForPage("UIHomePage");
  game.Advance(2);
  // Counted 2 s after the home page shows, as again after the reload, and before the test adds its
  // own handler. Equal lists thus also prove that this one is gone.
  const std::vector<int> listeners = ListenerCounts();
  DataManager::Player().CreditBalance(33, PropFrom::Unknown);
  const int coins = DataManager::Player().GetBalance();
  // Timer and handler belong to the driver, which outlives the reload, so only the reload can
  // remove them. A surviving timer would fire within the 2 s waited afterwards.
  CommonMethod::DoAfterTime(1, [] { ADD_FAILURE() << "A timer outlived the reload."; }, &game);
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, &game,
                                    [] { ADD_FAILURE() << "A handler outlived the reload."; });
  Time::SetScale(0);  // As under the social login's dialog.

  game.Pause(300);
  // The handle turns false once its node is destroyed; the home page awaited next is a new one.
  EXPECT_FALSE(oldHome);
  game.WaitForPage("UIHomePage");
  game.Advance(2);
  EXPECT_EQ(ListenerCounts(), listeners);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins);
  EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), 5);
}

// The features that own medals, avatar chips and free spins register with the wallet at their start; after a reload
// the new wallet has them again, so none of these items lands among the props.
TEST(Pause, AfterAReloadTheFeaturesStillTakeTheItemsThatTheyOwn) {
  constexpr int kFrameChip = 31503;  // 10 make frame 503
  constexpr int kIconChip = 32103;
  constexpr int kMedal = 2;
  constexpr int kFreeSpin = 5000001;
  GameDriver game(PlayerAtLevel(30));
  game.WaitForPage("UIHomePage");
  game.Pause(600);
  game.WaitForPage("UIHomePage");

  const int left = HeadFrameManager::Instance().GetLeftNumByFrameID("503");
  const MedalOwned* held = AchivimentManager::Instance().GetMedalOwned(kMedal);
  // There is no record before the first medal, which counts as 0. The record is fetched again
  // after the credit, since the old pointer may be null.
  const int medals = held ? held->Count : 0;
  const int spins = WheelManager::Instance().FreeCount();
  DataManager::Player().AddProps({PropLocalData(kFrameChip, 2), PropLocalData(kIconChip, 1), PropLocalData(kMedal, 1),
                                  PropLocalData(kFreeSpin, 1)},
                                 PropFrom::Unknown);
  for (const int id : {kFrameChip, kIconChip, kMedal, kFreeSpin}) {
    EXPECT_EQ(DataManager::Player().GetPropCount(id), 0) << id;
  }
  // This number counts the chips still missing, so two chips lower it by 2.
  EXPECT_EQ(HeadFrameManager::Instance().GetLeftNumByFrameID("503"), left - 2);
  held = AchivimentManager::Instance().GetMedalOwned(kMedal);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Count, medals + 1);
  EXPECT_EQ(WheelManager::Instance().FreeCount(), spins + 1);
}

TEST(Pause, AtAnyFrameOfTheLaunchItDoesNoHarm) {
  GameDriver game({.state = PlayerAtLevel(5), .stopAtLaunchScreen = true});
  // Runs 1, 10, 19 and so on up to 55 frames between the seven suspensions, so that they interrupt
  // the launch at different points.
  for (int frames = 1; frames < 60; frames += 9) {
    game.Step(frames);
    game.Suspend(600);
  }
  game.Step();
  game.FinishLaunch();
  game.WaitForPage("UIHomePage");
}

}  // namespace
}  // namespace zg::test
