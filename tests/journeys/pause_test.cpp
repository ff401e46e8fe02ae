#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

std::vector<int> ListenerCounts() {
  std::vector<int> counts;
  for (int key = 0; key < EventKey::kCount; ++key) counts.push_back(EventDispatcher::ListenerCount(key));
  return counts;
}

TEST(Pause, UnderFiveMinutesThePlayerFindsTheGameAsItWas) {
  GameDriver game({.state = PlayerAtLevel(5), .date = QDateTime(QDate(2026, 6, 10), QTime(23, 57), Qt::UTC)});
  const Node home = game.WaitForPage("UIHomePage");
  game.Pause(299);
  EXPECT_TRUE(home.IsActiveInHierarchy());
  EXPECT_EQ(PlayerBehaiverData::Instance().GetPlayerLoginDays(), 2);
}

TEST(Pause, AfterFiveMinutesTheGameReloadsWithItsProgressAndNoHandlerDoubled) {
  GameDriver game(PlayerAtLevel(5));
  const Node oldHome = game.WaitForPage("UIHomePage");
  game.Advance(2);
  const std::vector<int> listeners = ListenerCounts();
  DataManager::Player().CreditBalance(33, PropFrom::Unknown);
  const int coins = DataManager::Player().GetBalance();
  CommonMethod::DoAfterTime(1, [] { ADD_FAILURE() << "A timer outlived the reload."; }, &game);
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, &game,
                                    [] { ADD_FAILURE() << "A handler outlived the reload."; });
  Time::SetScale(0);  // As under the social login's dialog.

  game.Pause(300);
  EXPECT_FALSE(oldHome);
  game.WaitForPage("UIHomePage");
  game.Advance(2);
  EXPECT_EQ(ListenerCounts(), listeners);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins);
  EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), 5);
}

TEST(Pause, AtAnyFrameOfTheLaunchItDoesNoHarm) {
  GameDriver game({.state = PlayerAtLevel(5), .stopAtLaunchScreen = true});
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
