/*
 * Checks the offer that swaps coins for props, which opens in two ways: by using a prop while a
 * tournament runs, or by finishing one with enough coins. The tests replace the manager's
 * tournament hooks with a fake, trigger the game's events by hand and move the device clock. They
 * then read the manager's state, the player's props and the exchange page.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "game/core/event_dispatcher.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/exchange/exchange_manager.h"
#include "game/events/exchange/ui_exchange.h"
#include "game/tournament/championship_manager.h"
#include "support/game_driver.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::ElementsAre;

ExchangeManager& Exchange() { return ExchangeManager::Instance(); }

/// A tournament of the test's own, in place of the server's.
struct FakeTournament {
  // The hooks read the fields at the time of the call, so a test can change the tournament midway,
  // as by setting another id. The rank is ignored: the coins are whatever the test has set.
  explicit FakeTournament(ExchangeManager& exchange) {
    exchange.tournament = {
        .running = [this] { return running; },
        .id = [this] { return id; },
        .type = [this] { return type; },
        .coinReward = [this](int /*rank*/) { return coins; },
    };
  }
  bool running = true;
  int id = 7;
  ChampionshipType type = ChampionshipType::WeekendTournament;
  int coins = 0;
};

void UseProp() { EventDispatcher::TriggerEvent(EventKey::E_UseProp, 10002, 0); }

// Moves on from the present device time, so calls add up: 599 and then 1 reach the window's full
// 600 seconds.
void PassSeconds(int seconds) { DeviceClock::Set(DeviceClock::UtcNow().addSecs(seconds)); }

TEST(PropExchange, TheFirstPropOfATournamentOpensAWindowOfTimeAndTurns) {
  GameDriver game(PlayerAtLevel(30));
  FakeTournament tournament(Exchange());
  ASSERT_TRUE(Exchange().IsUnlocked());
  EXPECT_FALSE(Exchange().CanExchange());
  UseProp();
  EXPECT_TRUE(Exchange().IsTrigerCoinExchange);
  EXPECT_EQ(Exchange().GetLeftSeconds(), 600);
  PassSeconds(599);
  EXPECT_EQ(Exchange().GetLeftSeconds(), 1);
  EXPECT_TRUE(Exchange().CanExchange());
  PassSeconds(1);
  EXPECT_EQ(Exchange().GetLeftSeconds(), 0);
  EXPECT_FALSE(Exchange().CanExchange());
  UseProp();  // the same tournament: its window stays spent
  EXPECT_FALSE(Exchange().CanExchange());

  // The next tournament opens a new one, which holds two exchanges, across a restart.
  tournament.id = 8;
  UseProp();
  const int coins = DataManager::Player().GetPropCount(10010);
  // Two props bought together count as one exchange, so one more is left for after the restart and
  // the third is refused.
  EXPECT_TRUE(Exchange().DoExchange({10002, 10003}));
  EXPECT_EQ(DataManager::Player().GetPropCount(10010), coins - 80);
  EXPECT_EQ(JsonText(LastReportedRow(game, "CoinConsumeNew"), "coinItem"), "ExchangeHint1&ExchangeShuffle");
  game.Restart();
  // The hooks are set again after the restart, and id 8 names the tournament whose window is
  // already half used.
  FakeTournament again(Exchange());
  again.id = 8;
  EXPECT_TRUE(Exchange().DoExchange({10011}));
  EXPECT_FALSE(Exchange().DoExchange({10011}));
}

TEST(PropExchange, ATournamentsCoinsChooseTheOfferAfterIt) {
  GameDriver game(PlayerAtLevel(30));
  FakeTournament tournament(Exchange());
  tournament.running = false;
  // Returns the ID of the offer's row, or 0 when the finish opened none. The event's arguments
  // stay the same throughout, so the coins and the type make the difference.
  const auto finish = [&](int coins) {
    tournament.coins = coins;
    EventDispatcher::TriggerEvent(EventKey::E_TourFinish, 100, 3);
    return Exchange().TourFinish() ? Exchange().CurrentConfig()->Id : 0;
  };
  EXPECT_EQ(finish(250), 3);
  // Clears the finished state, which puts the first row back and keeps an old offer from passing
  // for the next result.
  Exchange().SetTourFinish(false);
  EXPECT_EQ(Exchange().CurrentConfig()->Id, 1);
  EXPECT_EQ(finish(300), 4);  // a row's upper end belongs to the next row
  Exchange().SetTourFinish(false);
  EXPECT_EQ(finish(0), 0);
  tournament.type = ChampionshipType::BadgeTournament;
  EXPECT_EQ(finish(250), 0);
}

TEST(PropExchange, ThePageKeepsTheNewestChoicesAndPaysTheChosenProps) {
  GameDriver game(PlayerAtLevel(30));
  FakeTournament tournament(Exchange());
  tournament.coins = 150;
  tournament.running = false;
  EventDispatcher::TriggerEvent(EventKey::E_TourFinish, 100, 3);
  ASSERT_TRUE(Exchange().CanExchange());
  game.OpenPage("UIExchange");
  auto* page = GameDriver::Find("UIExchange").Get<UIExchange>();
  EXPECT_FALSE(StageDriver::CanTap(GameDriver::Find("UIExchange", "Button")));
  // Two choices fit: 10011 pushes out 10002, the oldest, and the second tap on 10003 does not
  // deselect it.
  for (const char* id : {"10002", "10003", "10011", "10003"}) game.Tap("UIExchange", id);
  EXPECT_THAT(page->Selected(), ElementsAre(10003, 10011));

  PlayerData& player = DataManager::Player();
  const int shuffles = player.GetPropCount(10003);
  const int hints = player.GetPropCount(10011);
  game.Tap("UIExchange", "Button");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(player.GetPropCount(10003), shuffles + 3);
  EXPECT_EQ(player.GetPropCount(10011), hints + 2);
  // The purchase uses up the offer, and with no tournament running there is no other way to
  // exchange.
  EXPECT_FALSE(Exchange().TourFinish());
  EXPECT_FALSE(Exchange().CanExchange());
}

TEST(PropExchange, ADamagedRecordOpensNoWindowAndTheOfferUnlocksAtItsLevel) {
  GameDriver game(PlayerAtLevel(20));
  EXPECT_FALSE(Exchange().IsUnlocked());
  // The level is set directly, so the event that announces a new level is triggered by hand.
  DataManager::Player().CurrentLevel = 40024;
  EventDispatcher::TriggerEvent(EventKey::MaxMainLevelChange, false, false);
  EXPECT_TRUE(Exchange().IsUnlocked());

  // The first field matches the fake's default id of 7, and the second is no number. The
  // tournament counts as already seen, so using a prop opens no new window for it.
  UPlayerPrefs::SetString("ExchageCache", "7&x");
  game.Restart();
  FakeTournament tournament(Exchange());
  EXPECT_FALSE(Exchange().CanExchange());
  UseProp();  // the same tournament as the damaged record
  EXPECT_FALSE(Exchange().CanExchange());
}

}  // namespace
}  // namespace zg::test
