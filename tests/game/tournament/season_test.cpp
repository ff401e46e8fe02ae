#include <gmock/gmock.h>

#include <climits>

#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/game_manager.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/home/ui_home_page.h"
#include "game/online/cloud/tour_season_sync_helper.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/run/champship.h"
#include "game/tournament/season/ui_crown_scroll_view.h"
#include "game/tournament/season/ui_crown_show_component.h"
#include "game/tournament/season/ui_tournament_season.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/effects/ui_fly_object.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kGuide = TournamentSeasonManager::kGuideTourSeason;
constexpr auto kCups = TournamentSeasonManager::kTotalCrownCount;
constexpr int kSpring2026 = 2;  // April to June
constexpr int kSummer2026 = 3;
constexpr double kDay = 24 * 60 * 60;
constexpr auto kProfileButton = "Panel/Bottom/Root/Info";

TournamentSeasonManager& Seasons() { return TournamentSeasonManager::Instance(); }

// A Wednesday in the spring season, with the season help seen.
GameOptions Spring() {
  return GameOptions{.state = PlayerAtLevel(40).With([] { UPlayerPrefs::SetInt(kGuide, 1); })};
}

// Saturday: the weekend tournament runs until Monday.
GameOptions Weekend() {
  GameOptions options = Spring();
  options.date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC);
  return options;
}

void WaitForSeasons(GameDriver& game) {
  game.WaitUntil([] { return Seasons().IsStartUpSuccess(); }, "the seasons");
}

// A new month brings the battle pass first.
void DismissPopUps(GameDriver& game) {
  for (bool closed = true; std::exchange(closed, false);) {
    game.Advance(1);
    for (const char* other : {"UIBattlePassBegin"}) {
      if (!GameDriver::IsOpen(other)) continue;
      game.Tap(other, "CloseButton");
      game.WaitForPageClosed(other);
      closed = true;
    }
  }
}

SeasonState CurState() { return TournamentSeasonManager::StateOf(*Seasons().CurSeasonData()); }

TournamentSeasonData Record(int id, int level, int points, SeasonState state) {
  return {.SeasonId = id, .CrownLevel = level, .CrownPoint = points, .SeasonState = static_cast<int>(state)};
}

UITournamentSeason* SeasonPage() {
  return PageManager::Instance().GetActivePage<UITournamentSeason>(UiName::UI_TOUR_SEASON);
}

// Seats the player in a room and ends the tournament, so that an award waits.
void WinAnAward(GameDriver& game) {
  BoardPlayer(game).WinLevelInTheTournament();
  game.Restart();
  game.SetBackendTime(QDateTime(QDate(2026, 6, 15), QTime(0, 0, 5), Qt::UTC));
  game.WaitUntil([] { return ChampionshipManager::Instance().HaveUnClaimedReward(); }, "the award", 60);
}

TEST(TournamentSeasonManager, TurnsPointsIntoCrownLevelsAndCups) {
  GameDriver game(Spring());
  TournamentSeasonManager& seasons = Seasons();
  // The last crown is level 7 at 650 points with 18 cups; beyond it every five points add a cup.
  struct Case {
    int points, level, cups;
  };
  for (const Case& c : {Case{0, 0, 0},
                        {19, 0, 0},
                        {20, 1, 1},
                        {49, 1, 1},
                        {50, 2, 2},
                        {649, 6, 13},
                        {650, 7, 18},
                        {654, 7, 18},
                        {655, 7, 19},
                        {659, 7, 19},
                        {660, 7, 20},
                        {-3, 0, 0}}) {
    EXPECT_EQ(seasons.CrownPoint2CrownLevel(c.points), c.level) << c.points;
    EXPECT_EQ(seasons.GetCupByPoint(c.points), c.cups) << c.points;
  }
  EXPECT_EQ(seasons.GetMaxCrownLevel(), 7);
  EXPECT_EQ(seasons.GetCrownPoint(0), 0);
  EXPECT_EQ(seasons.GetCrownPoint(3), 100);
  EXPECT_EQ(seasons.GetCrownPoint(8), INT_MAX);
  EXPECT_EQ(seasons.GetCrownPointOfNeighbouringLevel(2), std::make_pair(50, 100));
  EXPECT_EQ(seasons.GetCrownPointOfNeighbouringLevel(7), std::make_pair(650, INT_MAX));
  EXPECT_EQ(TournamentSeasonManager::FormatTimeStr(QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC),
                                                   QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59), Qt::UTC)),
            "2026-04-01-2026-06-30");
}

// The dates of a season row are read as any invariant date reader would; what none can read is the earliest instant.
TEST(TournamentSeasonManager, ReadsSeasonDatesInEveryCommonFormOfTheConfiguration) {
  const QDateTime morning(QDate(2026, 6, 1), QTime(7, 5), Qt::UTC);
  const QDateTime midnight(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC);
  for (const auto& [text, expected] :
       std::vector<std::pair<QString, QDateTime>>{{"2026/6/1 07:05:00", morning},
                                                  {"  2026/6/1   7:05:00 ", morning},
                                                  {"2026/06/01 07:05", morning},
                                                  {"2026-06-01 07:05:00", morning},
                                                  {"2026-06-01T07:05:00", morning},
                                                  {"2026/6/1", midnight},
                                                  {"im Juni", GameManager::Zero()},
                                                  {"2026/13/1 00:00:00", GameManager::Zero()},
                                                  {"", GameManager::Zero()}}) {
    SeasonConfig row;
    row.StartTime = text;
    row.EndTime = text;
    EXPECT_EQ(TournamentSeasonManager::StartOf(row), expected) << text.toStdString();
    EXPECT_EQ(TournamentSeasonManager::EndOf(row), expected) << text.toStdString();
  }
}

TEST(TournamentSeasonManager, GrantsCrownPointsToTheRunningSeasonAndKeepsThem) {
  GameDriver game(Spring());
  WaitForSeasons(game);
  TournamentSeasonManager& seasons = Seasons();
  ASSERT_EQ(seasons.CurSeasonId(), kSpring2026);
  EXPECT_EQ(CurState(), SeasonState::Running);
  EXPECT_TRUE(seasons.IsShowingCrownPoints());

  EXPECT_EQ(seasons.DoRewardCrownPoint(0, false), 0);
  EXPECT_EQ(seasons.DoRewardCrownPoint(-5, false), 0);
  EXPECT_EQ(seasons.GetCurSeasonCrownLevel(), 0);

  EXPECT_EQ(seasons.DoRewardCrownPoint(55, false), 2);
  EXPECT_EQ(seasons.CrownUpgradeDataCache(), (CrownUpgradeData{.rewardedCrownPoint = 55, .levelDiff = 2}));
  // A compensation climbs too, but leaves the crown animation as it was.
  EXPECT_EQ(seasons.DoRewardCrownPoint(45, true), 1);
  EXPECT_EQ(seasons.CrownUpgradeDataCache(), (CrownUpgradeData{.rewardedCrownPoint = 55, .levelDiff = 2}));
  EXPECT_EQ(seasons.GetCurSeasonCrownLevel(), 3);

  game.Restart();
  WaitForSeasons(game);
  ASSERT_EQ(Seasons().SeasonHistory().size(), 1U);
  EXPECT_EQ(Seasons().CurSeasonData()->CrownPoint, 100);
  EXPECT_EQ(Seasons().GetCurSeasonCrownLevel(), 3);
  EXPECT_EQ(Seasons().CrownUpgradeDataCache(), CrownUpgradeData{});
}

TEST(TournamentSeasonManager, EndsAndStartsSeasonsOnlyWhileTheNetworkIsThere) {
  GameDriver game(Spring());
  WaitForSeasons(game);
  Seasons().DoRewardCrownPoint(30, false);
  game.SetBackendTime(QDateTime(QDate(2026, 7, 1), QTime(0, 0, 5), Qt::UTC));
  game.WaitUntil([] { return GameManager::Instance().ServerTime().date() == QDate(2026, 7, 1); }, "the new day", 30);

  game.SetOffline(true);
  Seasons().Check();
  EXPECT_EQ(Seasons().CurSeasonId(), kSpring2026);
  EXPECT_EQ(CurState(), SeasonState::Running);

  game.SetOffline(false);
  Seasons().Check();
  EXPECT_EQ(Seasons().CurSeasonId(), kSummer2026);
  EXPECT_EQ(CurState(), SeasonState::Running);
  EXPECT_EQ(Seasons().GetPendingCompleteSeasonData()->SeasonId, kSpring2026);
  EXPECT_TRUE(Seasons().NewSeasonPrompt);
  EXPECT_TRUE(Seasons().ShowRedPoint());
  // An ended season's points wait for the profile; grants now go to the new season.
  EXPECT_EQ(Seasons().CrownUpgradeDataCache(), CrownUpgradeData{});
  Seasons().DoRewardCrownPoint(20, false);
  EXPECT_EQ(Seasons().GetPendingCompleteSeasonData()->CrownPoint, 30);
  EXPECT_EQ(Seasons().CurSeasonData()->CrownPoint, 20);
}

// Between seasons the ended one stays current and takes points; afterwards the next one is coming soon.
TEST(TournamentSeasonManager, KeepsAnEndedSeasonCurrentUntilItIsCompleted) {
  GameDriver game(Spring());
  WaitForSeasons(game);
  TournamentSeasonManager& seasons = Seasons();
  const SeasonConfig spring = *seasons.GetSeasonConfig(kSpring2026);
  const SeasonConfig summer = *seasons.GetSeasonConfig(kSummer2026);
  // A season whose whole window passed unseen gets no record, and lists as complete.
  EXPECT_EQ(seasons.GetSeasonLocalRecord(1).SeasonState, static_cast<int>(SeasonState::Complete));
  EXPECT_EQ(seasons.GetSeasonLocalRecord(kSummer2026).SeasonState, static_cast<int>(SeasonState::CommingSoon));

  seasons.DoRewardCrownPoint(10, false);
  seasons.CheckEndSeason();  // not yet
  EXPECT_EQ(CurState(), SeasonState::Running);

  // The last second of spring: it has ended, and summer has not begun.
  const QDateTime end = TournamentSeasonManager::EndOf(spring);
  game.SetBackendTime(end.addSecs(-20));
  game.WaitUntil([&] { return GameManager::Instance().ServerTime() >= end; }, "the end", 30);
  ASSERT_LT(GameManager::Instance().ServerTime(), TournamentSeasonManager::StartOf(summer));
  seasons.Check();
  EXPECT_EQ(seasons.CurSeasonId(), kSpring2026);
  EXPECT_EQ(CurState(), SeasonState::End);
  EXPECT_EQ(seasons.DoRewardCrownPoint(15, false), 1);

  EXPECT_EQ(seasons.DoCompleteSeason(), 1);
  EXPECT_EQ(seasons.DoCompleteSeason(), 0);  // nothing twice
  EXPECT_FALSE(seasons.GetPendingCompleteSeasonData());
  EXPECT_EQ(UPlayerPrefs::GetInt(kCups), 1);
  EXPECT_EQ(seasons.CurSeasonId(), kSummer2026);
  EXPECT_EQ(CurState(), SeasonState::CommingSoon);
  EXPECT_EQ(seasons.DoRewardCrownPoint(5, false), 0);  // a season to come takes no points
}

TEST(TournamentSeasonManager, SkipsRecordsWithoutARowAndFallsBackToTheCommonCrowns) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40).With([] {
    SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
    db.UpdateOrInsert(Record(9999, 2, 60, SeasonState::Running));  // a season that has left the table
    db.UpdateOrInsert(Record(1, 1, 25, SeasonState::Running));     // the winter season, ended while away
  })});
  WaitForSeasons(game);
  TournamentSeasonManager& seasons = Seasons();
  EXPECT_THAT(seasons.SeasonHistory(),
              testing::Not(testing::Contains(testing::Field(&TournamentSeasonData::SeasonId, 9999))));
  EXPECT_EQ(seasons.SeasonHistory().size(), 2U);
  ASSERT_TRUE(seasons.GetPendingCompleteSeasonData());
  EXPECT_EQ(seasons.GetPendingCompleteSeasonData()->SeasonId, 1);  // the start-up check ended it
  EXPECT_EQ(seasons.DoCompleteSeason(), 1);
  EXPECT_EQ(seasons.GetSmallCrownIconImgName(kSpring2026, 3), "UI/Seasons/CommonCrown/CrownBg/Crown3");
  EXPECT_TRUE(seasons.GetSmallCrownIcon(kSpring2026, 3));
  EXPECT_TRUE(seasons.GetCrownSprite(9999, 3));  // no row, no theme: the common crown
  EXPECT_FALSE(seasons.GetSmallCrownIcon(kSpring2026, 42));
}

SeasonConfig Row(int id, const QString& start, const QString& end) {
  SeasonConfig row;
  row.Id = id;
  row.SeasonName = 106202;
  row.StartTime = start;
  row.EndTime = end;
  row.Background = row.BackgroundIcon = "Spring";
  row.Status = 1;
  row.CrownThemeId = "CommonCrown";
  return row;
}

void MoveServerTo(GameDriver& game, const QDateTime& time) {
  game.SetBackendTime(time);
  game.WaitUntil([&] { return GameManager::Instance().ServerTime() >= time; }, "the server's clock", 30);
}

TEST(TournamentSeasonManager, AnEmptySeasonTableMeansNoSeason) {
  GameDriver game(Spring());
  WaitForSeasons(game);
  TournamentSeasonManager& seasons = Seasons();
  seasons.InitConfig({});
  seasons.Check();
  EXPECT_FALSE(seasons.CurSeasonData());
  EXPECT_TRUE(seasons.SeasonHistory().empty());  // the spring record has no row now
  EXPECT_FALSE(seasons.IsShowingCrownPoints());
  EXPECT_EQ(seasons.DoRewardCrownPoint(30, false), 0);
  EXPECT_EQ(seasons.DoCompleteSeason(), 0);
  game.OpenPage("UIInfo");
  game.Advance(1);
  EXPECT_FALSE(GameDriver::Find("UIInfo", "Banner").IsActive());
  game.Tap("UIInfo", "CloseButton");
  game.OpenPage("UITourSeason");
  game.Advance(1);
  EXPECT_TRUE(SeasonPage()->SeasonCells().empty());

  // Only the last row lies ahead: it is the current season, coming soon.
  seasons.InitConfig(
      {Row(201, "2026/1/1 00:00:00", "2026/2/1 00:00:00"), Row(202, "2026/9/1 00:00:00", "2027/1/1 00:00:00")});
  EXPECT_EQ(seasons.CurSeasonId(), 202);
  EXPECT_EQ(CurState(), SeasonState::CommingSoon);
}

// Of two open windows only the first starts; a gap keeps the ended season current until the profile completes it.
TEST(TournamentSeasonManager, StartsOneSeasonAtATimeAndKeepsAnEndedOneOverAGap) {
  GameDriver game(Spring());  // 10 June
  WaitForSeasons(game);
  TournamentSeasonManager& seasons = Seasons();
  seasons.InitConfig(
      {Row(101, "2026/6/1 00:00:00", "2026/6/20 00:00:00"), Row(102, "2026/6/5 00:00:00", "2026/6/30 00:00:00"),
       Row(103, "2026/7/10 00:00:00", "2026/8/1 00:00:00"), Row(104, "2026/9/1 00:00:00", "2026/10/1 00:00:00")});
  EXPECT_EQ(seasons.CurSeasonId(), 103);  // nothing started yet: the next one to come
  EXPECT_EQ(CurState(), SeasonState::CommingSoon);
  seasons.Check();
  seasons.Check();
  EXPECT_EQ(seasons.CurSeasonId(), 101);
  EXPECT_EQ(seasons.SeasonHistory().size(), 1U);

  MoveServerTo(game, QDateTime(QDate(2026, 6, 25), QTime(0, 0), Qt::UTC));
  seasons.Check();
  EXPECT_EQ(seasons.CurSeasonId(), 102);
  EXPECT_EQ(seasons.GetPendingCompleteSeasonData()->SeasonId, 101);

  MoveServerTo(game, QDateTime(QDate(2026, 7, 5), QTime(0, 0), Qt::UTC));
  seasons.Check();
  EXPECT_EQ(seasons.CurSeasonId(), 102);
  EXPECT_EQ(CurState(), SeasonState::End);
  EXPECT_EQ(seasons.DoRewardCrownPoint(25, false), 1);
  EXPECT_EQ(seasons.DoCompleteSeason(), 1);
  EXPECT_EQ(seasons.CurSeasonId(), 103);
  EXPECT_EQ(CurState(), SeasonState::CommingSoon);
}

// The last row, open and not yet recorded, is the current season as a made-up running record: since the current
// season runs, no check starts another, and the first crown points write its record.
TEST(TournamentSeasonManager, TheLastSeasonRunsMadeUpUntilItsFirstCrownPoints) {
  GameDriver game(Spring());  // 10 June
  WaitForSeasons(game);
  TournamentSeasonManager& seasons = Seasons();
  seasons.NewSeasonPrompt = false;
  seasons.InitConfig(
      {Row(101, "2026/3/1 00:00:00", "2026/4/1 00:00:00"), Row(102, "2026/6/1 00:00:00", "2026/7/1 00:00:00")});
  EXPECT_EQ(seasons.CurSeasonId(), 102);
  EXPECT_EQ(CurState(), SeasonState::Running);
  seasons.Check();
  EXPECT_TRUE(seasons.SeasonHistory().empty());
  EXPECT_FALSE(seasons.NewSeasonPrompt);
  EXPECT_EQ(seasons.DoRewardCrownPoint(25, false), 1);
  ASSERT_EQ(seasons.SeasonHistory().size(), 1U);
  EXPECT_EQ(seasons.SeasonHistory().front().SeasonId, 102);
  EXPECT_EQ(seasons.SeasonHistory().front().CrownPoint, 25);
}

TEST(TourSeasonSyncHelper, CopiesTheRecordsToTheCloudAndBack) {
  GameDriver game(PlayerAtLevel(40));
  WaitForSeasons(game);
  Seasons().DoRewardCrownPoint(60, false);
  TourSeasonSyncHelper helper;
  EXPECT_EQ(helper.GetLocalSyncData(),
            Json::parse(R"({"Seasons":{"ID_2":{"SeasonId":2,"CrownLevel":2,"CrownPoint":60,"SeasonState":1}}})"));

  helper.OnRetrievalRemoteData(Json::parse(R"({"Seasons":{
      "ID_1":{"SeasonId":1,"CrownLevel":3,"CrownPoint":120,"SeasonState":2},
      "ID_2":{"SeasonId":2,"CrownLevel":1,"CrownPoint":20,"SeasonState":1},
      "bad":{"CrownPoint":5}}})"));
  helper.OnComfirmUseRemoteData();
  TournamentSeasonManager& seasons = Seasons();
  ASSERT_EQ(seasons.SeasonHistory().size(), 2U);
  EXPECT_TRUE(seasons.IsStartUpSuccess());
  EXPECT_EQ(seasons.CurSeasonData()->CrownPoint, 20);
  EXPECT_EQ(seasons.GetPendingCompleteSeasonData()->CrownPoint, 120);
  EXPECT_EQ(UPlayerPrefs::GetInt(kGuide), 1);  // a copy with seasons has seen the help
  EXPECT_EQ(DataManager::Instance().LocalSQLite3Operate().SelectArrayT<TournamentSeasonData>().size(), 2U);
}

// The award's crown points fill the bar on the rank page, the crown flies to the profile button at home, and a new
// start offers nothing again.
TEST(SeasonJourney, AClaimedAwardRaisesTheCrownAndItFliesHomeOnce) {
  GameDriver game(Weekend());
  WaitForSeasons(game);
  Seasons().DoRewardCrownPoint(19, true);  // a point short of the first crown
  WinAnAward(game);
  const int won = ChampionshipManager::Instance().GetUnClaimedWinPoint();
  ASSERT_GT(won, 0);

  game.Tap("UIHomePage", "ChampionshipEntry");
  game.WaitForPage("UITourReward");
  game.Tap("UITourReward", "ClaimBtn");
  game.WaitForPageClosed("UITourReward");
  EXPECT_EQ(Seasons().CurSeasonData()->CrownPoint, 19 + won);
  EXPECT_GE(Seasons().GetCurSeasonCrownLevel(), 1);
  game.WaitUntil([] { return Seasons().CrownUpgradeDataCache() == CrownUpgradeData{}; }, "the crown display", 10);
  EXPECT_TRUE(UIHomePage::FlyCrownFlag);
  EXPECT_THAT(game.Sounds().Played(), testing::Contains("victory_point"));
  // Once the points are in, the crown list is free to scroll and label its crowns again.
  const Node crownShow = GameDriver::Find("UIChampionshipRank", "").FindDescendant("CrownShow");
  EXPECT_FALSE(crownShow.GetInChildren<UICrownShowComponent>()->IsUpgradeAniRunning());
  EXPECT_FALSE(crownShow.GetInChildren<UICrownScrollView>()->Lock);

  game.Sounds().Clear();
  game.Tap("UIChampionshipRank", "CloseButton");
  game.WaitForPage("UIFlyCrown");
  // The crown grows in the middle of the screen before it flies.
  game.Advance(0.1);
  std::vector<UIFlyObject*> flying = GameDriver::Find("UIHomePage", "Panel").GetAllInChildren<UIFlyObject>();
  std::erase_if(flying, [](const UIFlyObject* crown) { return !crown->node().IsActiveInHierarchy(); });
  ASSERT_EQ(flying.size(), 1U);
  const Node copy = flying.front()->node();
  EXPECT_GT(copy.Scale().x, 1.0F);
  EXPECT_LT(copy.Scale().x, 2.0F);
  EXPECT_FALSE(Image(copy.Children().front()).GetSprite().Source().isEmpty());
  game.WaitForPageClosed("UIFlyCrown");
  EXPECT_FALSE(UIHomePage::FlyCrownFlag);
  EXPECT_THAT(game.Sounds().Played(), testing::Contains("coronate"));
  EXPECT_TRUE(GameDriver::Find("UIHomePage", kProfileButton).Find("Crown").IsActive());

  game.Restart();
  WaitForSeasons(game);
  EXPECT_EQ(Seasons().CurSeasonData()->CrownPoint, 19 + won);
  EXPECT_FALSE(ChampionshipManager::Instance().HaveUnClaimedReward());
  game.Advance(3);
  EXPECT_FALSE(GameDriver::IsOpen("UIFlyCrown"));
  EXPECT_FALSE(GameDriver::IsOpen("UITourReward"));
}

TEST(SeasonJourney, TheLevelCompletePanelFliesTheCrownAfterTheClaim) {
  GameDriver game(Weekend());
  WaitForSeasons(game);
  Seasons().DoRewardCrownPoint(19, true);
  WinAnAward(game);
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  game.WaitForPage("UITourReward");
  game.Tap("UITourReward", "ClaimBtn");
  game.WaitForPageClosed("UITourReward");
  game.WaitUntil([] { return UIHomePage::FlyCrownFlag; }, "the crown display", 10);
  game.Sounds().Clear();
  game.Tap("UIChampionshipRank", "CloseButton");
  game.WaitUntil([] { return !UIHomePage::FlyCrownFlag; }, "the crown flight", 10);
  game.Advance(1.5);
  EXPECT_THAT(game.Sounds().Played(), testing::Contains("coronate"));
  EXPECT_TRUE(Scene::Root().FindDescendant("UIGameSucceed").FindDescendant("InfoButton").Find("Crown").IsActive());
}

// Summer begins: the profile turns spring's points into cups, flies the crown into the counter, turns the banner to
// summer and tells of the new season once.
TEST(SeasonJourney, ASeasonEndsItsPointsBecomeCupsAndTheNextBegins) {
  GameDriver game(Spring());
  WaitForSeasons(game);
  Seasons().DoRewardCrownPoint(120, false);               // the gold crown: 4 cups
  UPlayerPrefs::SetString("LastSignTime", "07/01/2026");  // that day's gift is taken
  game.Restart(21 * kDay);                                // the first of July
  WaitForSeasons(game);
  ASSERT_EQ(Seasons().CurSeasonId(), kSummer2026);
  EXPECT_TRUE(Seasons().NewSeasonPrompt);
  DismissPopUps(game);

  game.Tap("UIHomePage", kProfileButton);
  game.WaitForPage("UIInfo");
  EXPECT_EQ(GameDriver::TextOf("UIInfo", "Panel/Banner/SeasonText"), "Frühlingssaison");  // the ended season first
  game.WaitUntil([] { return GameDriver::TextOf("UIInfo", "Panel/Banner/SeasonText") == "Sommersaison"; },
                 "the new banner", 5);
  game.Advance(1);
  EXPECT_EQ(UPlayerPrefs::GetInt(kCups), 4);
  EXPECT_EQ(GameDriver::TextOf("UIInfo", "Panel/Number/Championships/Text"), "4");
  EXPECT_FALSE(Seasons().NewSeasonPrompt);
  EXPECT_FALSE(Seasons().GetPendingCompleteSeasonData());

  game.Tap("UIInfo", "CloseButton");
  DismissPopUps(game);
  game.WaitForPage("UITourSeasonGuide");
  game.Tap("UITourSeasonGuide", "Button");
  game.WaitForPageClosed("UITourSeasonGuide");

  game.Tap("UIHomePage", kProfileButton);
  game.WaitForPage("UIInfo");
  game.Advance(2);
  game.Tap("UIInfo", "CloseButton");
  DismissPopUps(game);
  EXPECT_FALSE(GameDriver::IsOpen("UITourSeasonGuide"));
  EXPECT_EQ(UPlayerPrefs::GetInt(kCups), 4);
  game.Restart();
  DismissPopUps(game);
  EXPECT_FALSE(GameDriver::IsOpen("UITourSeasonGuide"));
}

// The season page lists every season, masks those to come, shows a tapped one and scrolls its crowns.
TEST(UITournamentSeason, SwitchesSeasonsAndGlidesBackToTheOwnCrown) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40)});
  WaitForSeasons(game);
  Seasons().DoRewardCrownPoint(120, false);  // level 3
  game.Tap("UIHomePage", kProfileButton);
  game.WaitForPage("UIInfo");
  game.Advance(2);
  game.Tap("UIInfo", "Banner");
  game.WaitForPage("UITourSeason");
  // The first opening explains the seasons.
  game.WaitForPage("UITourSeasonHelpTips");
  EXPECT_EQ(UPlayerPrefs::GetInt(kGuide), 1);
  game.Tap("UITourSeasonHelpTips", "Button");
  game.WaitForPageClosed("UITourSeasonHelpTips");

  UITournamentSeason* page = SeasonPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->SeasonCells().size(), Seasons().GetSeasonConfigs().size());
  const std::vector<Node>& cells = page->SeasonCells();
  EXPECT_FALSE(cells[0].Find("Mask").IsActive());  // winter: over
  EXPECT_FALSE(cells[1].Find("Mask").IsActive());  // spring: the current one
  EXPECT_TRUE(cells[2].Find("Mask").IsActive());   // summer: to come
  EXPECT_EQ(page->CurSeasonCell(), cells[1]);
  EXPECT_EQ(Label(cells[1].Find("InProgress/Text")).Text(), "Läuft");
  EXPECT_EQ(Label(cells[2].Find("InProgress/Text")).Text(), "Bald");

  auto* show = GameDriver::Find("UITourSeason", "CrownShow").GetInChildren<UICrownShowComponent>();
  auto* crowns = GameDriver::Find("UITourSeason", "CrownList").Get<UICrownScrollView>();
  ASSERT_TRUE(show && crowns);
  game.Advance(1);
  EXPECT_EQ(crowns->CurSelected(), 3);
  EXPECT_EQ(GameDriver::TextOf("UITourSeason", "Panel/CrownShow/CrownPoint/CrownPointText"), "120");

  // Dragged away by hand, the list rests and then glides back.
  const Vec2 middle = GameDriver::Find("UITourSeason", "CrownList").Position();
  game.Swipe({middle, middle + Vec2{2.5F, 0}}, 8);
  game.Advance(0.5);
  EXPECT_NE(crowns->CurSelected(), 3);
  game.Advance(4);
  EXPECT_EQ(crowns->CurSelected(), 3);

  // Held still under a finger, it glides back all the same.
  game.Press(middle);
  for (int step = 1; step <= 5; ++step) {
    game.MoveTo(middle + Vec2{0.5F * static_cast<float>(step), 0});
    game.Step(2);
  }
  game.Advance(0.5);
  EXPECT_NE(crowns->CurSelected(), 3);
  game.Advance(3.5);
  EXPECT_EQ(crowns->CurSelected(), 3);
  game.Release();
  game.Advance(2);

  // Winter ended unseen: no crown. Summer is masked and does not switch.
  ScrollView(GameDriver::Find("UITourSeason", "ScrollView")).SetOffset(0);
  game.Advance(0.2);
  game.Tap(cells[0]);
  game.Advance(1);
  EXPECT_EQ(show->ShowSeason()->SeasonId, 1);
  EXPECT_EQ(GameDriver::TextOf("UITourSeason", "Panel/CrownShow/Banner/SeasonText"), "Wintersaison");
  EXPECT_EQ(GameDriver::TextOf("UITourSeason", "Panel/CrownShow/Banner/InProgress/Text"), "Vorbei");
  EXPECT_EQ(crowns->CurSelected(), 0);
  EXPECT_FALSE(Button(cells[2]).IsInteractable());
  EXPECT_TRUE(GameDriver::Find("UITourSeason", "Slider").IsActive());

  // At the top crown there is no bar.
  show->Open(Record(kSpring2026, 7, 700, SeasonState::Running));
  game.Advance(0.5);
  EXPECT_FALSE(GameDriver::Find("UITourSeason", "Slider").IsActive());
}

// A crown cell announces itself once, as it crosses the middle of the list, not as it nears it; it waits for another
// cell to be announced before it is announced again.
TEST(UICrownCell, AnnouncesItsLevelOnceWhenItCrossesTheMiddle) {
  GameDriver game(Spring());
  WaitForSeasons(game);
  game.OpenPage("UITourSeason");
  DismissPopUps(game);
  auto* crowns = GameDriver::Find("UITourSeason", "CrownList").Get<UICrownScrollView>();
  ASSERT_NE(crowns, nullptr);
  crowns->Lock = true;  // no glide back while the test moves the list
  crowns->JumpTo(2);
  game.Step(2);
  std::vector<int> announced;
  const ScopeGuard listening = EventDispatcher::Subscribe(EventKey::E_TournamentSeasonCrownCellEnter,
                                                          [&](int index) { announced.push_back(index); });
  const ScrollView view(GameDriver::Find("UITourSeason", "CrownList"));
  const float start = view.Offset();
  const float pitch = 260;  // a cell and the gap after it
  const auto moveTo = [&](float cells) {
    view.SetOffset(start + cells * pitch);
    game.Step();
  };
  moveTo(0.3F);
  moveTo(0.7F);  // the next crown is nearer the middle than this one, but has not reached it
  EXPECT_THAT(announced, testing::IsEmpty());
  moveTo(1);
  EXPECT_THAT(announced, testing::ElementsAre(3));
  moveTo(0.9F);
  moveTo(1.1F);
  EXPECT_THAT(announced, testing::ElementsAre(3)) << "the same crown again";
  moveTo(1.6F);
  moveTo(2);
  moveTo(1.4F);
  moveTo(1);
  EXPECT_THAT(announced, testing::ElementsAre(3, 4, 3));
}

TEST(UITournamentSeason, ALoneSeasonFitsWithoutScrolling) {
  GameDriver game(Spring());
  WaitForSeasons(game);
  Seasons().InitConfig({Row(101, "2026/6/1 00:00:00", "2026/7/1 00:00:00")});
  Seasons().Check();
  game.OpenPage("UITourSeason");
  game.Advance(1);
  ASSERT_EQ(SeasonPage()->SeasonCells().size(), 1U);
  EXPECT_EQ(SeasonPage()->CurSeasonCell(), SeasonPage()->SeasonCells()[0]);
  EXPECT_EQ(ScrollView(GameDriver::Find("UITourSeason", "ScrollView")).NormalizedPosition(), 1);
  EXPECT_EQ(GameDriver::TextOf("UITourSeason", "Panel/CrownShow/Banner/InProgress/Text"), "Läuft");
}

}  // namespace
}  // namespace zg::test
