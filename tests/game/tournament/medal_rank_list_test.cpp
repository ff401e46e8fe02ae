#include <gmock/gmock.h>

#include "game/achievements/page_params.h"
#include "game/achievements/pages/ui_medal_new_list.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/run/champship.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// The badge-mission page lists the room of the running tournament once asked, and reuses its rows.
TEST(UIMedalNewList, ListsTheTournamentRoomAndHidesTheRowsThatAShorterListLeaves) {
  GameDriver game(
      GameOptions{.state = PlayerAtLevel(40), .date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC)});
  BoardPlayer(game).WinLevelInTheTournament();
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  PageManager::Instance().BackToHomeUI();
  game.WaitForPage("UIHomePage");

  game.OpenPage("UIMedalNewList", AchivimentOpenParams());
  auto* page = dynamic_cast<UIMedalNewList*>(PageManager::Instance().GetPage("UIMedalNewList"));
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(GameDriver::Find("UIMedalNewList", "RankContainer").IsActive()) << "until it is asked for";
  page->ShowRankList();
  game.WaitUntil([&] { return !page->RankItems().empty(); }, "the room");
  const std::vector<UserRank> room = tournament.RankList();
  ASSERT_EQ(page->RankItems().size(), room.size());
  EXPECT_TRUE(GameDriver::Find("UIMedalNewList", "RankContainer").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIMedalNewList", "SelfRankItem").IsActive());

  page->RefreshRankList({room.begin(), room.begin() + 2});
  ASSERT_EQ(page->RankItems().size(), room.size());
  EXPECT_TRUE(page->RankItems()[1].IsActive());
  EXPECT_FALSE(page->RankItems()[2].IsActive());
}

}  // namespace
}  // namespace zg::test
