#include <gmock/gmock.h>

#include <array>

#include "backend/server.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_championship_rank.h"
#include "game/tournament/run/champship.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/input_lock_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using backend::Fault;

constexpr int kCoin = 10010;

/// Answers the pop-ups above that page (by default above the full page), as a player would.
void DismissPopUps(GameDriver& game, const QString& page = {}) {
  PageManager& pages = PageManager::Instance();
  const auto above = [&] { return page.isEmpty() ? pages.ActivePageCount() > 1 : pages.GetCurrentUIName() != page; };
  for (int i = 0; i < 20 && above(); ++i) {
    const PageBase* top = pages.GetCurrentPage();
    for (const char* name : {"ClaimButton", "CloseButton", "Button"}) {
      const Node button = top->node().FindDescendant(name);
      if (button && GameDriver::CanTap(button)) {
        game.Tap(button);
        break;
      }
    }
    game.Advance(1);
  }
}

std::string NameOf(const testing::TestParamInfo<Fault>& info) {
  static constexpr std::array kNames{"None",      "Slow",    "Silent",    "ServerError", "Empty",
                                     "NoContent", "Garbage", "WrongType", "EmptyObject", "CutShort"};
  return kNames.at(static_cast<std::size_t>(info.param));
}

/// Every endpoint misbehaves in the same way from the launch on.
class FaultyServer : public testing::TestWithParam<Fault> {};

TEST_P(FaultyServer, PlayAndTheOnlineFeaturesGoOn) {
  // A weekend, so that the tournament runs.
  GameDriver game({.state = PlayerAtLevel(40),
                   .date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC),
                   .stopAtLaunchScreen = true});
  game.Backend().faults().Set(GetParam());
  game.FinishLaunch();
  game.WaitForPage("UIHomePage");
  const int level = CommonMethod::GetLatestLevelNumber();

  // A level that earns tournament points, and coins that the cloud copy must upload.
  BoardPlayer player(game);
  player.StartLevel();
  if (Champship* tournament = ChampionshipManager::Instance().GetActiveChampship()) tournament->OnScore();
  DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);
  player.WinLevel();
  EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), level + 1);

  // The rank list gives up on its rows and can be left.
  PageManager::Instance().BackToHomeUI();
  game.WaitForPage("UIHomePage");
  game.Advance(3);
  DismissPopUps(game);
  game.OpenPage("UIChampionshipRank");
  game.Advance(UIChampionshipRank::kListTimeoutSeconds + 2);
  DismissPopUps(game, "UIChampionshipRank");
  game.Tap("UIChampionshipRank", "CloseButton");
  game.WaitForPageClosed("UIChampionshipRank");

  // The next level starts, and nothing keeps the input locked.
  game.Advance(20);
  game.WaitUntil([] { return !InputLockManager::Instance().IsLocked(); }, "free input");
  player.StartLevel();
  player.SwipeAnswer();
}

INSTANTIATE_TEST_SUITE_P(EveryEndpoint, FaultyServer,
                         testing::Values(Fault::Slow, Fault::Silent, Fault::ServerError, Fault::Empty, Fault::NoContent,
                                         Fault::Garbage, Fault::WrongType, Fault::EmptyObject, Fault::CutShort),
                         NameOf);

}  // namespace
}  // namespace zg::test
