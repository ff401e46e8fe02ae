/*
 * Drives the medal and mission pages through a running game and checks what they show and what
 * they pay. The mission tests first solve levels to move one mission along, while the medal tests
 * put medals straight into the player's stock. A page is then opened by its name, its nodes are
 * tapped, and the result is compared with the shared state behind it: the mission manager, the
 * player's coins and the stored favourite. That state is global, so each test builds its
 * GameDriver before asking for it.
 */
#include <gmock/gmock.h>

#include <QRectF>

#include "engine/base/engine_log.h"
#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/page_params.h"
#include "game/achievements/pages/ui_achiviment.h"
#include "game/achievements/pages/ui_badge_case.h"
#include "game/achievements/pages/ui_badge_case_new.h"
#include "game/achievements/pages/ui_badge_show.h"
#include "game/achievements/pages/ui_medal_new_list.h"
#include "game/achievements/ui_achiviment_entry.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// The mission that is current in the state built by InTheFlawlessRound; two solved levels complete
// its first stage.
constexpr int kFlawlessTask = 1008;
// The medal whose count reads 1 once that first stage has been shown as done.
constexpr int kFlawlessMedal = 11;

// Fixes the date so that the same mission is current on each run. The optional change runs after
// the guide value is set, while the player's state is being made, so it can add props before the
// test opens a page. It is captured by value because the returned options outlive this call, and
// tested first because calling an empty std::function throws.
GameOptions InTheFlawlessRound(std::function<void()> change = {}) {
  GameOptions options;
  options.date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC);
  options.state = PlayerAtLevel(20).With([change] {
    UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2);
    if (change) change();
  });
  return options;
}

AchivimentManager& Missions() { return AchivimentManager::Instance(); }

// Solves levels one after another, with a new BoardPlayer for each, and lets game time pass before
// the next one starts. A count of 1 leaves the mission half done, and a count of 2 leaves a reward
// to claim.
void PlayFlawlessLevels(GameDriver& game, int count) {
  for (int i = 0; i < count; ++i) {
    BoardPlayer player(game);
    player.StartLevel();
    player.SolveLevel();
    game.Advance(1);
  }
}

TEST(BadgeMission, TheEntryShowsTheMissionAndThePageClaimsTheStageOnce) {
  GameDriver game(InTheFlawlessRound());
  PlayFlawlessLevels(game, 1);
  auto* entry = PageManager::Instance().GetUIMainMedalBtn().GetInChildren<UIAchivimentEntry>();
  ASSERT_TRUE(entry);
  entry->RefreshAchiviment();
  game.Advance(0.5);
  EXPECT_EQ(entry->CurShowMissionId(), kFlawlessTask);
  // One of the two levels that the stage needs, so 1/2 is shown as 50%.
  EXPECT_EQ(Label(entry->node().Find("Root/Text")).Text(), "50%");

  PlayFlawlessLevels(game, 1);
  ASSERT_TRUE(Missions().GetAchivimentTask(kFlawlessTask)->IsHaveUnclaimReward());
  // Read after the levels and before the page opens, so that the 30 coins expected below come from
  // the claim alone.
  const int coins = DataManager::Player().GetBalance();
  game.OpenPage("UIMedalNewList", AchivimentOpenParams());
  game.WaitForPage("UIBadgeShow");
  // The medal is counted while UIBadgeShow is still up, ahead of the coins. The same check after
  // the claim proves that claiming does not add a second one.
  EXPECT_EQ(Missions().GetMedalCount(kFlawlessMedal), 1);
  game.Tap("UIBadgeShow", "Panel/Panel/Button");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  game.Advance(3);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 30);
  EXPECT_EQ(Missions().GetMedalCount(kFlawlessMedal), 1);
  EXPECT_EQ(Missions().GetAchivimentTask(kFlawlessTask)->CurStage(), 1);
  EXPECT_TRUE(GameDriver::IsOpen("UIMedalNewList"));

  // Nothing is due any more: opening again claims nothing.
  game.Tap("UIMedalNewList", "CloseButton");
  game.WaitForPageClosed("UIMedalNewList");
  game.OpenPage("UIMedalNewList", AchivimentOpenParams());
  // A page that must not appear cannot be waited for, so time passes first to give a wrong second
  // claim the chance to show up.
  game.Advance(3);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 30);
}

// In a level the entry sits in the top row: its medal, countdown and bar stay on the screen and clear of the answer
// board, in a narrow, a tall and a wide window, and a tap on it opens the missions.
TEST(BadgeMission, TheEntryInALevelLeavesTheAnswerBoardFree) {
  GameDriver game(InTheFlawlessRound());
  BoardPlayer player(game);
  player.StartLevel();
  const Node entry = PageManager::Instance().GetUIMainMedalBtn();
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{540, 960}, {1080, 2400}, {960, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    game.ResizeWindow(width, height);
    game.Advance(1);
    ASSERT_TRUE(entry.IsActiveInHierarchy());
    ASSERT_EQ(entry.GetInChildren<UIAchivimentEntry>()->CurShowMissionId(), kFlawlessTask);
    const QRectF screen = GameDriver::ScreenRect(GameDriver::Find("UIGameMenu"));
    const QRectF board = GameDriver::ScreenRect(GameDriver::Find("UIGameMenu", "Answercontent"));
    for (const QString part : {"Root", "Root/TimeRoot", "Root/Slider"}) {
      const QRectF rect = GameDriver::ScreenRect(entry.Require(part));
      // The whole rectangle has to lie inside the screen. QRectF::contains is also false for a
      // rectangle without width or height, so a collapsed part fails here, although it would pass
      // the intersects check that follows.
      EXPECT_TRUE(screen.contains(rect)) << part.toStdString();
      // Rectangles that merely touch at an edge do not intersect, so a part may end exactly where
      // the board begins.
      EXPECT_FALSE(rect.intersects(board)) << part.toStdString();
    }
  }
  game.Tap(entry.Require("Root/Button"));
  game.WaitForPage("UIMedalNewList");
}

TEST(MissionPage, OpenedByNameListsTheMissionsAndClaimsOnlyFromOutsideALevel) {
  GameDriver game(InTheFlawlessRound());
  PlayFlawlessLevels(game, 2);
  // The reward is due just as in the next test, but the page is told that it was entered from
  // inside a level.
  game.OpenPage("UIAchiviment", AchivimentOpenParams(false, false, UIAchivementEnterForm::InGame, false, {}));
  game.Advance(4);
  auto* page = GameDriver::Find("UIAchiviment").Get<UIAchiviment>();
  ASSERT_TRUE(page);

  ASSERT_EQ(page->Cells().size(), 1U);  // the login mission is never listed
  EXPECT_EQ(page->Cells().front()->Id(), kFlawlessTask);
  // Shows that the reward is still waiting, so the absence of GameReward comes from the page
  // holding back and not from an unfinished stage.
  EXPECT_TRUE(Missions().GetAchivimentTask(kFlawlessTask)->IsHaveUnclaimReward());
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
}

TEST(MissionPage, ClaimsFromOutsideALevelAndClosesWhenAskedTo) {
  GameDriver game(InTheFlawlessRound());
  PlayFlawlessLevels(game, 2);
  // Set by the callback given to the page. No step below taps a close button on UIAchiviment, so
  // the page has to close on its own once the reward is claimed.
  bool closedByItself = false;
  game.OpenPage("UIAchiviment", AchivimentOpenParams(false, false, UIAchivementEnterForm::OutGame, true,
                                                     [&closedByItself](bool) { closedByItself = true; }));
  game.WaitForPage("UIBadgeShow");
  game.Tap("UIBadgeShow", "Panel/Panel/Button");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("UIAchiviment");
  EXPECT_TRUE(closedByItself);
  EXPECT_FALSE(Missions().GetAchivimentTask(kFlawlessTask)->IsHaveUnclaimReward());
}

TEST(BadgeCase, OpensAMedalAndMakesItTheFavourite) {
  GameDriver game(InTheFlawlessRound([] {
    // Medals are kept as props, so adding props fills the case. The second one is added three
    // times over to tell kinds from pieces.
    DataManager::Player().AddProp(3, 1, PropFrom::Unknown);
    DataManager::Player().AddProp(26, 3, PropFrom::Unknown);
    DataManager::Player().AddProp(19, 1, PropFrom::Unknown);
  }));
  game.OpenPage("UIBadgeCase");
  auto* page = GameDriver::Find("UIBadgeCase").Get<UIBadgeCase>();
  ASSERT_EQ(page->Cells().size(), 3U);
  // The text counts kinds, not pieces: 1 + 3 + 1 = 5 medals are owned, but they are of 3 kinds.
  EXPECT_EQ(GameDriver::TextOf("UIBadgeCase", "Text_describe"), "Du hast 3 Abzeichen");

  // The holiday tab holds only the holiday medal.
  game.Tap("UIBadgeCase", "Case2");
  game.Advance(0.5);
  // Cells() follows the chosen tab, which is why the test goes back to the first tab before it
  // looks for medal 26.
  ASSERT_EQ(page->Cells().size(), 1U);
  EXPECT_EQ(page->Cells().front()->Id(), 19);
  game.Tap("UIBadgeCase", "Case1");
  game.Advance(0.5);

  const auto cell = std::ranges::find_if(page->Cells(), [](const auto& c) { return c->Id() == 26; });
  ASSERT_NE(cell, page->Cells().end());
  EXPECT_TRUE((*cell)->Ui().Find("Gemstone").IsActive());
  QStringList log;
  // Declared after log and therefore destroyed before it, which matters because the listener
  // registered with it writes to log by reference.
  Mortal listening;
  EngineLog::Listen(&listening, [&log](LogLevel, const QString& line) { log << line; });
  game.TapWhenReady((*cell)->Ui());
  game.WaitForPage("UIBadgeShow");
  // The trace names the medal and its pick times, newest first.
  EXPECT_TRUE(std::ranges::any_of(log, [](const QString& line) {
    // Compares just the start of the pick time, so the exact moment does not matter.
    return line.startsWith("archivId: 26; pickTime: 20");
  })) << log.join('\n').toStdString();
  EXPECT_EQ(GameDriver::TextOf("UIBadgeShow", "TextTitle"), "Seebär");
  game.Tap("UIBadgeShow", "ButtonFavorite");
  game.Advance(0.5);
  EXPECT_EQ(DataManager::Instance().GetInt(UIBadgeShow::kFavourAchiveId), 26);
  // The button goes off once the medal is the favourite, so the same choice cannot be made twice.
  EXPECT_FALSE(Button(GameDriver::Find("UIBadgeShow", "ButtonFavorite")).IsInteractable());
  game.Tap("UIBadgeShow", "Panel/Panel/Button");
  game.WaitForPageClosed("UIBadgeShow");
  // Searches again instead of relying on the earlier iterator, as the page may have changed its
  // cells in the meantime.
  const auto favourite = std::ranges::find_if(page->Cells(), [](const auto& c) { return c->Id() == 26; });
  EXPECT_TRUE((*favourite)->Ui().Find("Favourite").IsActive());
}

TEST(BadgeCase, TheCatalogueFormCountsOwnedMedalsOfEachGroup) {
  GameDriver game(InTheFlawlessRound([] { DataManager::Player().AddProp(7, 2, PropFrom::Unknown); }));
  game.OpenPage("UIBadgeCaseNew");
  auto* page = GameDriver::Find("UIBadgeCaseNew").Get<UIBadgeCaseNew>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages().size(), 4U);
  const std::vector<Node>& swipes = page->MedalListInGroup().at(112);
  ASSERT_EQ(swipes.size(), 4U);
  // Climbs from the first medal to the node that holds the whole group. Two pieces of prop 7 count
  // as one owned medal out of four, hence 1/4 and not 2/4.
  EXPECT_EQ(Label(swipes.front().Parent().Parent().Parent().Find("Text_describe/Text_number")).Text(), "1/4");
  EXPECT_EQ(swipes.front().Find("State").Scale().x, 1);
  // A medal that is not owned has its State node scaled to 0 instead of switched off, so IsActive
  // would not tell the two apart.
  EXPECT_EQ(swipes.at(1).Find("State").Scale().x, 0);
  game.TapWhenReady(swipes.front());
  game.WaitForPage("UIBadgeShow");
}

}  // namespace
}  // namespace zg::test
