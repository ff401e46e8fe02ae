#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/account/game_auth_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_champion_rank_item.h"
#include "game/tournament/pages/ui_championship_rank.h"
#include "game/tournament/run/champship.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kCoins = 10010;

GameOptions Weekend() {
  return GameOptions{.state = PlayerAtLevel(40), .date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC)};
}

void JoinRoom(GameDriver& game, int points) {
  BoardPlayer(game).WinLevelInTheTournament(points);
  // A new start takes the room from the login.
  game.Restart();
  game.WaitForPage("UIHomePage");
  if (!ChampionshipManager::Instance().HaveJoinChampion()) throw DriverError("the login lost the room");
}

UIChampionshipRank* RankPage() {
  return dynamic_cast<UIChampionshipRank*>(PageManager::Instance().GetPage("UIChampionshipRank"));
}

TEST(UIChampionshipRank, ListsTheRoomFromTheHomeEntryAndPinsTheOwnRowWhenScrolledAway) {
  GameDriver game(Weekend());
  JoinRoom(game, 1);  // one point: the player is near the end of the room
  game.Tap("UIHomePage", "ChampionshipEntry");
  game.WaitForPage("UIChampionshipRank");
  game.WaitUntil([] { return RankPage()->RowCount() > 0; }, "the rows");
  game.Advance(1);
  UIChampionshipRank* page = RankPage();
  ASSERT_NE(UIChampionshipRank::selfRankItem, nullptr);
  EXPECT_TRUE(UIChampionshipRank::selfRankItem->IsSelf());
  EXPECT_EQ(UIChampionshipRank::selfRankItem->Row().rankNo, ChampionshipManager::Instance().RankNo());
  EXPECT_FALSE(page->IsPinned());  // scrolled into view
  EXPECT_FALSE(GameDriver::Find("UIChampionshipRank", "").FindDescendant("NetworkError").IsActive());

  ScrollView view(GameDriver::Find("UIChampionshipRank", "").FindDescendant("ScrollView"));
  view.SetOffset(0);
  game.Advance(0.2);
  EXPECT_TRUE(page->IsPinned());
  view.SetOffset(view.MaxOffset());
  game.Advance(0.2);
  EXPECT_FALSE(page->IsPinned());
}

// While the list is on its way the page takes no touches; then the own row rests a quarter down the view.
TEST(UIChampionshipRank, HoldsTheInputUntilTheListComesAndRestsTheOwnRowAQuarterDown) {
  GameDriver game(Weekend());
  JoinRoom(game, 40);  // the middle of the room, so that the list can scroll both ways
  game.Backend().faults().Set(backend::Fault::Slow, "getRankList");
  game.OpenPage("UIChampionshipRank");
  game.Advance(1);
  const Node close = GameDriver::Find("UIChampionshipRank", "CloseButton");
  EXPECT_FALSE(StageDriver::CanTap(close));
  game.Backend().faults().Clear();
  game.WaitUntil([] { return RankPage()->RowCount() > 0; }, "the rows");
  game.Advance(0.5);
  EXPECT_TRUE(StageDriver::CanTap(close));

  ASSERT_NE(UIChampionshipRank::selfRankItem, nullptr);
  const Node row = UIChampionshipRank::selfRankItem->node();
  const ScrollView view(GameDriver::Find("UIChampionshipRank", "").FindDescendant("ScrollView"));
  ASSERT_GT(view.Offset(), 0);
  ASSERT_LT(view.Offset(), view.MaxOffset());
  const float middle = row.Value("y").toFloat() + row.Value("height").toFloat() / 2;
  EXPECT_NEAR(middle - view.Offset(), view.Value("height").toFloat() / 4, 1);
  EXPECT_FALSE(RankPage()->IsPinned());
}

TEST(UIChampionshipRank, ShowsTheNetworkNoticeWhenTheListDoesNotCome) {
  GameDriver game(Weekend());
  JoinRoom(game, 2);
  game.SetOffline(true);
  game.OpenPage("UIChampionshipRank");
  game.WaitUntil([] { return GameDriver::Find("UIChampionshipRank", "").FindDescendant("NetworkError").IsActive(); },
                 "the notice", UIChampionshipRank::kListTimeoutSeconds + 5);
  EXPECT_EQ(RankPage()->RowCount(), 0);
  EXPECT_FALSE(RankPage()->IsPinned());
}

TEST(UITourReward, OpensAboveTheRankPageAfterTheEndAndClaimsOnce) {
  GameDriver game(Weekend());
  JoinRoom(game, 3);
  game.SetBackendTime(QDateTime(QDate(2026, 6, 15), QTime(0, 0, 5), Qt::UTC));
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  game.WaitUntil([&] { return tournament.HaveUnClaimedReward(); }, "the award", 60);
  const int coins = DataManager::Player().GetPropCount(kCoins);
  const int won = tournament.GetUnClaimedCoinNum();

  game.OpenPage("UIChampionshipRank");
  game.WaitForPage("UITourReward");
  EXPECT_EQ(GameDriver::TextOf("UITourReward", "Panel/Banner/RankIcon/Text"),
            "#" + QString::number(tournament.RankNo()));
  game.Tap("UITourReward", "ClaimBtn");
  game.WaitForPageClosed("UITourReward");
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoins), coins + won);
  EXPECT_FALSE(tournament.HaveUnClaimedReward());

  game.Restart();
  EXPECT_FALSE(ChampionshipManager::Instance().HaveUnClaimedReward());
  EXPECT_FALSE(GameDriver::IsOpen("UITourReward"));
}

TEST(UIMedalReward, ShowsTheAwardsRankAndCoinsAndClosesOnceClaimed) {
  GameDriver game(Weekend());
  JoinRoom(game, 4);
  game.SetBackendTime(QDateTime(QDate(2026, 6, 15), QTime(0, 0, 5), Qt::UTC));
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  game.WaitUntil([&] { return tournament.HaveCurChampionUnclaimedReward(); }, "the award", 60);
  const int coins = DataManager::Player().GetPropCount(kCoins);
  const int won = tournament.GetUnClaimedCoinNum();

  const int points = tournament.GetUnClaimedWinPoint();
  ASSERT_GT(points, 0);

  // Nothing has asked for the room's list since the start: the page names its count of players once it has come.
  ASSERT_TRUE(tournament.RankList().empty());
  const int rank = tournament.RankNo();
  game.OpenPage("UIMedalReward");
  EXPECT_EQ(GameDriver::TextOf("UIMedalReward", "Panel/Banner/RankIcon/Text"), "#" + QString::number(rank));
  game.WaitUntil([] { return !ChampionshipManager::Instance().RankList().empty(); }, "the room's list");
  game.Advance(0.2);
  const QString players = QString::number(tournament.RankList().size());
  EXPECT_THAT(GameDriver::TextOf("UIMedalReward", "Panel/RewardDes").toStdString(),
              testing::HasSubstr(Format("Platz {0} von {1}.", rank, players).toStdString()));
  EXPECT_EQ(GameDriver::Find("UIMedalReward", "").FindDescendant("Gold").IsActive(), won > 0);
  EXPECT_TRUE(GameDriver::Find("UIMedalReward", "Panel/Reward/Point").IsActive());  // the season runs
  game.Tap("UIMedalReward", "CloseButton");
  game.WaitForPageClosed("UIMedalReward");

  // The season ends before the claim: its points no longer show, but it still takes them until it is completed.
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  const int season = seasons.CurSeasonId();
  const int before = seasons.CurSeasonData()->CrownPoint;
  std::vector<SeasonConfig> rows = seasons.GetSeasonConfigs();
  for (SeasonConfig& row : rows)
    if (row.Id == season) row.EndTime = "2026/6/14 12:00:00";
  seasons.InitConfig(rows);
  seasons.Check();
  ASSERT_EQ(seasons.CurSeasonId(), season);
  ASSERT_EQ(TournamentSeasonManager::StateOf(*seasons.CurSeasonData()), SeasonState::End);

  game.OpenPage("UIMedalReward");
  EXPECT_FALSE(GameDriver::Find("UIMedalReward", "Panel/Reward/Point").IsActive());
  game.Tap("UIMedalReward", "ClaimBtn");
  game.WaitForPageClosed("UIMedalReward");
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoins), coins + won);
  EXPECT_FALSE(tournament.HaveUnClaimedReward());
  EXPECT_EQ(seasons.CurSeasonData()->CrownPoint, before + points);
}

TEST(UIChampionshipEntry, InvitesAPlayerWithoutARoomToPlayAndHidesBelowTheUnlockLevel) {
  {
    GameDriver game(Weekend());
    ASSERT_TRUE(GameDriver::Find("UIHomePage", "").FindDescendant("ChampionshipEntry").IsActive());
    game.Tap("UIHomePage", "ChampionshipEntry");
    game.WaitForPage("UITourBegin");
    game.Tap("UITourBegin", "PlayButton");
    game.WaitForPage("UIGameMenu");
  }
  GameDriver early(GameOptions{.state = PlayerAtLevel(10), .date = Weekend().date});
  EXPECT_FALSE(ChampionshipManager::Instance().IsSystemOpened());
  EXPECT_FALSE(GameDriver::Find("UIHomePage", "").FindDescendant("ChampionshipEntry").IsActive());
}

// The panel of a won level carries the entry too: the stars of the level fly to it, and it leads to the room.
TEST(UIChampionshipEntry, TheLevelCompletePanelShowsTheRankAndOpensTheRoom) {
  GameDriver game(Weekend());
  JoinRoom(game, 5);
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  const auto findEntry = [] { return Scene::Root().FindDescendant("UIGameSucceed").FindDescendant("ChampEntry"); };
  // The level's interstitial comes first.
  game.WaitUntil(
      [&] {
        for (const Node& child : Scene::Root().Children())
          if (const Node close = child.Find("Card/CloseButton"); close && StageDriver::CanTap(close)) game.Tap(close);
        return StageDriver::CanTap(findEntry());
      },
      "the entry");
  const Node entry = findEntry();
  // The tournament's number and the plain place; "#" is the reward pages' way.
  EXPECT_EQ(Label(entry.FindDescendant("RankText")).Text(),
            QString::number(ChampionshipManager::Instance().GetRankNo()));
  EXPECT_EQ(Label(entry.FindDescendant("ChampId")).Text(), QString::number(ChampionshipManager::Instance().ChampId()));
  EXPECT_TRUE(entry.FindDescendant("CountDown").IsActive());
  game.Tap(entry);
  game.WaitForPage("UIChampionshipRank");
}

TEST(UITourChooseName, KeepsFifteenLettersAndDigitsAndAnnouncesTheName) {
  GameDriver game(Weekend());
  int announced = 0;
  const ScopeGuard listening = EventDispatcher::Subscribe(EventKey::E_RefreshInfoName, [&] { ++announced; });
  game.OpenPage("UITourChooseName");
  InputField input(GameDriver::Find("UITourChooseName", "").FindDescendant("InputName"));
  input.SetText("Anna <b>Maria</b> Zeilgrund");
  EXPECT_EQ(input.Text(), "AnnabMariabZeilgrund");  // only letters and digits stay
  game.Tap("UITourChooseName", "OKButton");
  game.WaitForPageClosed("UITourChooseName");
  EXPECT_EQ(GameAuthManager::Instance().GUserProfile().LocalName(), "AnnabMariabZeil");
  EXPECT_EQ(announced, 1);

  game.OpenPage("UITourChooseName");
  input = InputField(GameDriver::Find("UITourChooseName", "").FindDescendant("InputName"));
  input.SetText("AnnabMariabZeil");
  game.Tap("UITourChooseName", "OKButton");
  game.WaitForPageClosed("UITourChooseName");
  EXPECT_EQ(announced, 2);  // an unchanged name is announced too
}

}  // namespace
}  // namespace zg::test
