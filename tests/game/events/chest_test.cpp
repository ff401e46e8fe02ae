#include <gmock/gmock.h>

#include <QRegularExpression>

#include "engine/base/clock.h"
#include "game/board/game_scene_controller.h"
#include "game/board/play_events.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/chest/ui_personal_treasure_chest.h"
#include "game/events/tasks/task_manager.h"
#include "game/online/cloud/sync_records.h"
#include "support/board_player.h"
#include "support/game_driver.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The level chest of the events' table opens at level 40012 on 5, 10 and 15 answers.
constexpr int kLevelChest = 1;

PersonalTreasureChestManager& Chest() { return PersonalTreasureChestManager::Instance(); }

void FindAnswers(int count) {
  for (int i = 0; i < count; ++i) EventDispatcher::TriggerEvent(EventKey::FindWord, FindWordParam{.word = "HAUS"});
}

void FinishLevel() { EventDispatcher::TriggerEvent(EventKey::FinishLevel, FinishLevelParam{}); }

int Coins() { return DataManager::Player().GetPropCount(10010); }

std::vector<std::vector<int>> SoloRewardRows(GameDriver& game) {
  std::vector<std::vector<int>> rows;
  for (const Json& row : ReportedRows(game, "SoloReward")) {
    rows.push_back(
        {JsonInt(row, "eventID"), JsonInt(row, "stage"), JsonInt(row, "processFull"), JsonInt(row, "processDone")});
  }
  return rows;
}

TEST(TreasureChest, ALevelEndPaysEveryStageItCompletesAndTheRestCarriesOver) {
  GameDriver game(PlayerAtLevel(13).Without("chest"));
  // The home page has started the chest of this level, and introduces it.
  game.WaitForPage("UIPersonalTreasureChestDescription");
  EXPECT_EQ(Chest().CurrentChestState(), PersonalTreasureChestState::Open);
  EXPECT_EQ(Chest().CurrentOpenType(), PersonalTreasureChestOpenType::Level);
  EXPECT_TRUE(Chest().IsNeedWindow());
  EXPECT_FALSE(Chest().RefreshState());  // the stored chest goes on
  const int coins = Coins();
  const int shuffles = DataManager::Player().GetPropCount(10003);

  FindAnswers(22);
  FinishLevel();
  EXPECT_EQ(Coins(), coins + 30 + 50);
  EXPECT_EQ(DataManager::Player().GetPropCount(10003), shuffles + 1);
  EXPECT_EQ(PersonalTreasureChestManager::CurrentProgress(), 3);
  EXPECT_EQ(PersonalTreasureChestManager::CurrentProgressLength(), 7);
  EXPECT_EQ(Chest().sliderAmount, 22);
  EXPECT_EQ(Chest().sliderProgress, 1);
  EXPECT_EQ(Chest().sliderRemainProgressLength, 22);
  // Rows sent in one frame may arrive in any order.
  EXPECT_THAT(SoloRewardRows(game),
              UnorderedElementsAre(ElementsAre(kLevelChest, 1, 5, 1), ElementsAre(kLevelChest, 1, 5, 5),
                                   ElementsAre(kLevelChest, 2, 10, 10)));

  // After a restart the task counts on, and the last stage is paid with a surplus that stays stored.
  game.Restart();
  Chest().RefreshState();
  FindAnswers(11);
  FinishLevel();
  EXPECT_EQ(Coins(), coins + 30 + 50 + 100);
  EXPECT_EQ(PersonalTreasureChestManager::CurrentProgress(), 4);
  EXPECT_TRUE(Chest().HasCompleted());
  // The task stops at its last threshold, 30; a complete chest pays nothing more.
  FindAnswers(5);
  FinishLevel();
  EXPECT_EQ(Coins(), coins + 30 + 50 + 100);
  EXPECT_TRUE(Chest().SliderCompleted());
  EXPECT_EQ(Chest().GetCurrentChestDescription(), "Alle Truhen geöffnet!");
}

TEST(TreasureChest, OpensAtItsLevelAndStaysUntilAnotherLevelHasAChest) {
  GameDriver game(PlayerAtLevel(12).Without("chest"));
  EXPECT_FALSE(Chest().RefreshState());
  EXPECT_EQ(Chest().CurrentChestState(), PersonalTreasureChestState::Close);
  FinishLevel();  // a closed chest still notes the level end
  EXPECT_EQ(Chest().sliderAmount, 0);
  EXPECT_EQ(Chest().sliderState, PersonalTreasureChestState::Close);

  DataManager::Player().CurrentLevel = 40012;
  EXPECT_TRUE(Chest().RefreshState());
  DataManager::Player().CurrentLevel = 40015;
  EXPECT_FALSE(Chest().RefreshState());
  EXPECT_EQ(Chest().CurrentChestState(), PersonalTreasureChestState::Open);
  EXPECT_EQ(Chest().GetCurrentChestDescription(), "Finde 5 Lösungswörter und öffne deine Schatztruhe!");
}

TEST(TreasureChest, ATimedChestIsCurrentOnlyInsideItsWindow) {
  GameDriver game(PlayerAtLevel(21).Without("chest"));     // 10 June 2026: the window of 8 to 15 June is open
  game.WaitForPage("UIPersonalTreasureChestDescription");  // started by the home page
  EXPECT_EQ(Chest().CurrentOpenType(), PersonalTreasureChestOpenType::TimeAndLevel);
  EXPECT_EQ(Chest().FinishTime(), QDateTime(QDate(2026, 6, 15), QTime(0, 0), QTimeZone::utc()));
  const int chest = PersonalTreasureChestManager::CurrentId();

  const auto at = [](int day, int hour, int minute, int second) {
    GameManager::Instance().UpdateTimeStamp(
        QDateTime(QDate(2026, 6, day), QTime(hour, minute, second), QTimeZone::utc()).toMSecsSinceEpoch());
  };
  at(14, 23, 59, 59);
  Chest().RefreshState();
  EXPECT_EQ(Chest().CurrentChestState(), PersonalTreasureChestState::Open);
  at(15, 0, 0, 0);
  Chest().RefreshState();
  EXPECT_EQ(Chest().CurrentChestState(), PersonalTreasureChestState::Close);
  EXPECT_EQ(Chest().FinishTime(), GameManager::Zero());

  // The end report is sent once, at the next start after the end.
  const QDateTime later(QDate(2026, 6, 16), QTime(9, 0), QTimeZone::utc());
  DeviceClock::Set(later);
  game.SetBackendTime(later);
  game.Restart();
  game.Restart();
  const auto rows = SoloRewardRows(game);
  EXPECT_EQ(std::ranges::count_if(rows, [&](const auto& row) { return row[0] == chest; }), 1);
}

TEST(TreasureChest, ALostTaskIsStartedAgainFromTheStoredProgress) {
  GameDriver game(PlayerAtLevel(13).Without("chest"));
  Chest().RefreshState();
  FindAnswers(7);
  FinishLevel();
  EXPECT_EQ(PersonalTreasureChestManager::CurrentProgress(), 2);
  DataManager::Instance().SetString("AllTasksID", "");
  game.Restart();
  Chest().RefreshState();
  FinishLevel();  // makes the task anew at 7
  FindAnswers(8);
  const int coins = Coins();
  FinishLevel();
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(PersonalTreasureChestManager::CurrentProgress(), 3);
  EXPECT_EQ(PersonalTreasureChestManager::CurrentProgressLength(), 0);
}

TEST(TreasureChest, ACloudRestoreCountsOnFromTheRestoredStage) {
  GameDriver game(PlayerAtLevel(13).Without("chest"));
  Chest().RefreshState();
  FindAnswers(2);
  Chest().LoadChestSyncData({.CurrentId = kLevelChest, .CurrentProgress = 3, .CurrentProgressLength = 4});
  TaskBase* task = TaskManager::Instance().GetTask(Chest().TaskId());
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->Score(), 19);
  FindAnswers(3);
  FinishLevel();
  EXPECT_EQ(Chest().sliderAmount, 3);
  EXPECT_EQ(PersonalTreasureChestManager::CurrentProgressLength(), 7);
}

TEST(TreasureChest, RowsWithoutPlayableStagesAreSkipped) {
  PersonalTreasureChestConfig row;
  for (auto& stage : row.stages) stage.missionAmount = -1;
  EXPECT_FALSE(PersonalTreasureChestManager::HasValidStages(row));
  row.stages[0] = {.missionAmount = 5, .propReward = "[10010,30]", .chestIcon = "-1"};
  row.stages[3] = {.missionAmount = 8, .propReward = "[10003,1][10002,2]", .chestIcon = "Chest_Gold_close"};
  EXPECT_TRUE(PersonalTreasureChestManager::HasValidStages(row));
  const auto stages = PersonalTreasureChestManager::StagesOf(row);
  ASSERT_EQ(stages.size(), 2);
  EXPECT_EQ(stages[1].chestIcon, "Chest_Gold_close");
  EXPECT_THAT(stages[1].rewardIdToCounts, ElementsAre(std::pair(10003, 1), std::pair(10002, 2)));
  EXPECT_EQ(PersonalTreasureChestManager::RunningSums(stages), "5,13");
  for (const QString bad : {"10010,30", "[10010]", "[x,3]"}) {
    row.stages[3].propReward = bad;
    EXPECT_FALSE(PersonalTreasureChestManager::HasValidStages(row)) << bad.toStdString();
  }
  row.stages[3].propReward = "[10003,1]";
  row.stages[3].missionAmount = 0;
  EXPECT_FALSE(PersonalTreasureChestManager::HasValidStages(row));
}

}  // namespace
}  // namespace zg::test

namespace zg::test {
namespace {

TEST(TreasureChestPages, TheDescriptionOfANewChestPlaysOnAndAStageOpensItsRewardPage) {
  GameDriver game(PlayerAtLevel(13).Without("chest"));
  // The home page starts the chest of this level and introduces it.
  game.WaitForPage("UIPersonalTreasureChestDescription");
  EXPECT_EQ(GameDriver::TextOf("UIPersonalTreasureChestDescription", "Text"),
            "Finde 5 Lösungswörter und öffne deine Schatztruhe!");
  EXPECT_FALSE(GameDriver::Find("UIPersonalTreasureChestDescription", "Countdown").IsActive());
  auto* widget = GameDriver::Find("UIPersonalTreasureChestDescription", "Chest").Get<UIPersonalTreasureChest>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->CurrentChestType(), ChestType::Gift);

  // A tap on the gift shows what it holds, each prize counted as "x" and its count.
  const Node gift = widget->node().FindDescendant("Gift");
  game.WaitUntil([&] { return GameDriver::CanTap(gift); }, "the gift");
  game.Tap(gift);
  const QStringList counts = GameDriver::VisibleTexts(widget->node().FindDescendant("Rewards"));
  EXPECT_FALSE(counts.isEmpty());
  for (const QString& count : counts)
    EXPECT_TRUE(QRegularExpression("^x[1-9][0-9]*$").match(count).hasMatch()) << count.toStdString();
  game.Tap(gift);

  // A level that completes two stages: their reward pages come one after the other and credit nothing more.
  FindAnswers(22);
  FinishLevel();
  const int coins = Coins();
  widget->StartTask(widget->AddMissionAmount());
  game.WaitForPage("GameReward");
  EXPECT_TRUE(widget->IsShowingChestReward());
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(widget->CurrentChestType(), ChestType::Chest);

  // Starting plays the player's current level.
  game.Tap("UIPersonalTreasureChestDescription", "Start");
  game.WaitForPage("UIGameMenu");
}

TEST(TreasureChestPages, ALevelThatAChestCountsShowsItsGainOnTheLevelCompletePanel) {
  // 10 June 2026: the timed chest of 8 to 15 June counts finished levels, three for its first stage. It starts as the
  // home page opens, after the staged tasks of the start have begun to listen.
  GameDriver game(PlayerAtLevel(21).Without("chest"));
  game.Tap("UIPersonalTreasureChestDescription", "CloseButton");
  game.WaitForPageClosed("UIPersonalTreasureChestDescription");
  BoardPlayer player(game);

  // Each level counts at its own end: the panel flies it in and the bar shows it, the first time and the next.
  for (const int done : {1, 2}) {
    if (done == 1) {
      player.StartLevel();
    } else {
      game.Tap("UIGameMenu", "LevelButton");
      player.WaitUntilPlayable();
    }
    player.SolveLevel();
    const auto panel = [] { return GameDriver::Find("UIGameMenu").FindDescendant("UIGameSucceed"); };
    game.WaitUntil([&] { return panel().IsActiveInHierarchy(); }, "the panel");
    const Node widget = panel().FindDescendant("PersonalTreasureChest");
    bool gainShown = false;
    game.WaitUntil(
        [&] {
          gainShown = gainShown || GameDriver::VisibleTexts(widget).contains("+1");
          return !GameSceneController::Instance().isOnSucceed;
        },
        "the end of the panel's sequence");
    EXPECT_TRUE(gainShown) << done;
    EXPECT_EQ(Chest().sliderAmount, 1) << done;
    EXPECT_TRUE(GameDriver::VisibleTexts(widget).contains(QString("%1/3").arg(done)))
        << GameDriver::VisibleTexts(widget).join('|').toStdString();
    EXPECT_EQ(PersonalTreasureChestManager::CurrentProgressLength(), done);
  }
}

TEST(TreasureChestPages, TheSymbolsOfAGainAreTheChestsOwn) {
  GameDriver game(PlayerAtLevel(13).Without("chest"));
  game.WaitForPage("UIPersonalTreasureChestDescription");
  auto* widget = GameDriver::Find("UIPersonalTreasureChestDescription", "Chest").Get<UIPersonalTreasureChest>();
  ASSERT_NE(widget, nullptr);
  // The chest of level 40012 counts answers of any kind: its mission has no parameter.
  const QString symbol = "🗝️";
  EXPECT_EQ(widget->Symbol(), symbol);
  EXPECT_EQ(widget->node().Find("Symbol/Icon").Value("emoji").toString(), symbol);

  widget->StartTask(widget->FlyPersonalTreasureChestSymbol(widget->node().Position(), 1));
  game.Advance(0.1);
  std::vector<QString> flying;
  for (const Node& child : widget->node().Children()) {
    if (child.Name() == "Flying" && child.IsActiveInHierarchy()) flying.push_back(child.Value("emoji").toString());
  }
  EXPECT_THAT(flying, ElementsAre(symbol, symbol, symbol));
}

TEST(TreasureChestPages, ChestTypesAndTimeTexts) {
  GameDriver game;
  EXPECT_EQ(UIPersonalTreasureChest::TypeOf("-1"), ChestType::Single);
  EXPECT_EQ(UIPersonalTreasureChest::TypeOf("Chest_Gold_close"), ChestType::Chest);
  EXPECT_EQ(UIPersonalTreasureChest::TypeOf("Gift_Red_close"), ChestType::Gift);
  EXPECT_EQ(UIPersonalTreasureChest::TimeText(90), "1 Std 30 Min");
  EXPECT_EQ(UIPersonalTreasureChest::TimeText(120), "2 Std");
  EXPECT_EQ(UIPersonalTreasureChest::FlightCount(1), 3);
  EXPECT_EQ(UIPersonalTreasureChest::FlightCount(25), 10);
}

}  // namespace
}  // namespace zg::test
