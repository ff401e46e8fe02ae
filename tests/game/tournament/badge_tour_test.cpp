#include <gmock/gmock.h>

#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/page_params.h"
#include "game/core/host/native_bridge.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_champion_rank_item.h"
#include "game/tournament/run/champship.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// The flawless mission of late April: three stages of two, four and six levels without a wrong word. Its week's
// tournament, Monday to Friday, is the badge tournament.
constexpr int kFlawlessTask = 1008;
constexpr int kStages[] = {2, 4, 6};

GameOptions BadgeWeek() {
  return GameOptions{.state = PlayerAtLevel(40).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); }),
                     .date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)};
}

bool EntryShown() { return GameDriver::Find("UIHomePage", "").FindDescendant("ChampionshipEntry").IsActive(); }

// Opens the badge mission and claims what it pays: the medal page, then the rewards.
void ClaimStage(GameDriver& game) {
  game.OpenPage("UIMedalNewList", AchivimentOpenParams());
  game.WaitForPage("UIBadgeShow");
  game.Tap("UIBadgeShow", "Panel/Panel/Button");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  game.Advance(3);
}

TEST(BadgeTournamentJourney, TheFinishedBadgeMissionEntersTheBadgeTournamentWithThePointsOfItsLevels) {
  GameDriver game(BadgeWeek());
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  AchivimentManager& missions = AchivimentManager::Instance();
  ASSERT_EQ(tournament.GetChampionshipType(), ChampionshipType::BadgeTournament);
  ASSERT_TRUE(tournament.IsOnProgressing());
  ASSERT_TRUE(tournament.IsSystemOpened());
  game.WaitForPage("UIHomePage");
  EXPECT_FALSE(EntryShown());

  qint64 points = 0;
  for (std::size_t stage = 0; stage < std::size(kStages); ++stage) {
    for (int level = 0; level < kStages[stage]; ++level) {
      // While the mission runs the badge tournament keeps out of sight and takes nobody in, but it counts.
      EXPECT_FALSE(tournament.IsShowChampion());
      EXPECT_FALSE(tournament.HaveJoinChampion());
      BoardPlayer player(game);
      player.StartLevel();
      points += static_cast<qint64>(player.RemainingAnswers().size());
      player.SolveLevel();
      game.Advance(1);
    }
    ASSERT_TRUE(missions.GetAchivimentTask(kFlawlessTask)->IsHaveUnclaimReward()) << "stage " << stage;
    ClaimStage(game);
    if (stage + 1 < std::size(kStages)) {
      game.Tap("UIMedalNewList", "CloseButton");
      game.WaitForPageClosed("UIMedalNewList");
    }
  }

  // The last claim ends the mission: the page closes, and the player is let into a room with every point so far.
  game.WaitForPageClosed("UIMedalNewList");
  EXPECT_EQ(missions.GetCurLimitTimeState(), 3);
  game.WaitUntil([&] { return tournament.HaveJoinChampion(); }, "a room of the badge tournament");
  EXPECT_EQ(tournament.ServerScore(), points);
  EXPECT_GT(tournament.RankNo(), 0);

  // On the next start the login brings the room back, and the home page shows the entry with the rank and the time
  // left.
  game.Restart();
  game.WaitForPage("UIHomePage");
  ChampionshipManager& room = ChampionshipManager::Instance();
  ASSERT_TRUE(room.HaveJoinChampion());
  game.WaitUntil(EntryShown, "the tournament's entry");
  const Node entry = GameDriver::Find("UIHomePage", "").FindDescendant("ChampionshipEntry");
  EXPECT_EQ(Label(entry.FindDescendant("RankText")).Text(), QString::number(room.RankNo()));
  EXPECT_TRUE(entry.FindDescendant("CountDown").IsActive());

  game.Tap("UIHomePage", "ChampionshipEntry");
  game.WaitForPage("UIChampionshipRank");
  game.WaitUntil([] { return !ChampionshipManager::Instance().RankList().empty(); }, "the room's rank list");
  const std::vector<UserRank>& rows = room.RankList();
  const auto own = std::ranges::find(rows, NativeBridge::GetUserId(), &UserRank::uuid);
  ASSERT_NE(own, rows.end());
  EXPECT_EQ(own->score, points);
  EXPECT_EQ(own->rankNo, room.RankNo());

  // Levels after the entry earn points for the room as well.
  BoardPlayer player(game);
  player.StartLevel();
  points += static_cast<qint64>(player.RemainingAnswers().size());
  player.WinLevel();
  game.WaitUntil([&] { return room.ServerScore() == points; }, "the upload");
}

}  // namespace
}  // namespace zg::test
