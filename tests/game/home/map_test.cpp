#include <gmock/gmock.h>

#include "engine/widgets/widgets.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/map/ui_map.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

UIMap* OpenMap(GameDriver& game) {
  game.WaitForPage("UIHomePage");
  game.Tap("UIHomePage", "Map");
  game.WaitForPage("UIMap");
  game.Advance(0.1);
  return PageManager::Instance().GetActivePage<UIMap>("UIMap");
}

TEST(Map, OpensOnTheCurrentChapterWithItsReachedLevels) {
  GameDriver game(PlayerAtLevel(73));
  UIMap* map = OpenMap(game);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GroupCount(), 20);  // A hundred chapters.
  EXPECT_EQ(map->ChapterId(), 8);
  EXPECT_EQ(map->SelectedGroup(), 1);
  EXPECT_EQ(map->UnFoldChapterIndex(), 1);

  const UIMap::UIChapterGroup& group = map->Group(1);
  ASSERT_EQ(group.uIChapters.size(), 5U);
  EXPECT_TRUE(group.uIChapters[1].overed.IsActiveInHierarchy());   // Chapter 7 is done,
  EXPECT_FALSE(group.uIChapters[2].overed.IsActiveInHierarchy());  // 8 is the current one,
  EXPECT_TRUE(group.uIChapters[3].lockObj.IsActiveInHierarchy());  // and 9 is still locked.
  EXPECT_TRUE(group.uIChapters[2].selected.IsActiveInHierarchy());
  ASSERT_EQ(group.uILevels.size(), 10U);
  EXPECT_EQ(group.uILevels[0].numberText.Text(), "71");
  EXPECT_TRUE(group.uILevels[2].curLevelObj.IsActiveInHierarchy());
  EXPECT_TRUE(group.uILevels[3].lockObj.IsActiveInHierarchy());
  EXPECT_FALSE(GameDriver::CanTap(group.uILevels[3].levBtn));
  // Group 1 has passed the whole of group 0, whose trophy shows; group 2 is locked.
  EXPECT_TRUE(map->Group(0).trophy.IsActiveInHierarchy());
  EXPECT_TRUE(map->Group(0).trophyBG.IsActiveInHierarchy());
  EXPECT_FALSE(map->Group(1).trophyBG.IsActiveInHierarchy());
  EXPECT_FALSE(map->Group(2).btn.IsInteractable());
}

TEST(Map, FoldsAndUnfoldsGroupsAndKeepsOnlyTheCellsNearTheView) {
  GameDriver game(PlayerAtLevel(73));
  UIMap* map = OpenMap(game);
  ASSERT_NE(map, nullptr);
  EXPECT_LT(map->Showing().size(), 20U);

  game.Tap(map->Group(0).btn);
  EXPECT_EQ(map->SelectedGroup(), 0);
  EXPECT_EQ(map->UnFoldChapterIndex(), 0);
  EXPECT_TRUE(map->IsMoving());
  game.Advance(0.6);
  EXPECT_FALSE(map->IsMoving());
  EXPECT_FALSE(map->Group(0).isFold);
  EXPECT_TRUE(map->Group(1).isFold);
  EXPECT_EQ(map->Group(1).cell.Size().y, UIMap::kFoldHeight);
  // Another group than the current one opens on its first chapter, all done.
  EXPECT_TRUE(map->Group(0).uIChapters[0].selected.IsActiveInHierarchy());
  EXPECT_TRUE(map->Group(0).uIChapters[4].overed.IsActiveInHierarchy());

  game.Tap(map->Group(0).btn);  // Folds the chosen group.
  game.Advance(0.6);
  EXPECT_EQ(map->UnFoldChapterIndex(), -1);
  EXPECT_TRUE(map->Group(0).isFold);

  // To the end of the list: the last headers come in, the first ones go.
  ScrollView(GameDriver::Find("UIMap", "Scroll")).SetNormalizedPosition(0);
  game.Advance(0.2);
  EXPECT_EQ(map->Showing().back(), 19);
  EXPECT_GT(map->Showing().front(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(map->Showing()));
}

// Design pixels from the top of the list's view down to the top of a group's header.
float BelowViewTop(const UIMap& map, int group) {
  const QRectF view = GameDriver::ScreenRect(GameDriver::Find("UIMap", "Scroll"));
  const QRectF header = GameDriver::ScreenRect(map.Group(group).cell);
  return static_cast<float>((view.bottom() - header.bottom()) * 192);
}

TEST(Map, TheChosenGroupsHeaderComesToRestWhereItsTapLeavesIt) {
  GameDriver game(PlayerAtLevel(355));  // Chapter 36, in the middle of the list.
  UIMap* map = OpenMap(game);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->SelectedGroup(), 7);
  EXPECT_NEAR(BelowViewTop(*map, 7), 150, 2);
  const float view = GameDriver::Find("UIMap", "Scroll").Size().y;

  // Folding keeps the header in the upper half, near where its panel stood; unfolding shows the panel below it.
  game.Tap(map->Group(7).btn);
  game.Advance(0.6);
  ASSERT_TRUE(map->Group(7).isFold);
  EXPECT_NEAR(BelowViewTop(*map, 7), view / 2 - 535, 2);
  game.Tap(map->Group(7).btn);
  game.Advance(0.6);
  ASSERT_FALSE(map->Group(7).isFold);
  EXPECT_NEAR(BelowViewTop(*map, 7), 310, 2);
}

TEST(Map, AReachedLevelIsPlayedAgain) {
  GameDriver game(PlayerAtLevel(73));
  UIMap* map = OpenMap(game);
  ASSERT_NE(map, nullptr);
  game.Tap(map->Group(1).uILevels[1].levBtn);
  BoardPlayer player(game);
  player.WaitUntilPlayable();
  EXPECT_EQ(DataManager::Player().PlayLevel, 40071);
  EXPECT_EQ(DataManager::Player().CurrentLevel, 40072);
}

TEST(Map, TheMarkOfTheChapterLeftShrinksAwayAsTheNextOneTakesIt) {
  GameDriver game(PlayerAtLevel(73));
  UIMap* map = OpenMap(game);
  ASSERT_NE(map, nullptr);
  const UIMap::UIChapterGroup& group = map->Group(1);
  game.Advance(0.5);
  game.Tap(group.uIChapters[1].chapterImage);  // Chapter 7, from the current chapter 8.
  EXPECT_EQ(group.uILevels[0].numberText.Text(), "61");
  game.Step(3);
  EXPECT_TRUE(group.uIChapters[2].selected.IsActiveInHierarchy());
  EXPECT_GT(group.uIChapters[2].selected.Alpha(), 0);
  game.Advance(0.4);
  EXPECT_EQ(group.uIChapters[2].selected.Alpha(), 0);
  EXPECT_TRUE(group.uIChapters[1].selected.IsActiveInHierarchy());
  EXPECT_EQ(group.uIChapters[1].selected.Alpha(), 1);
}

// Drags the list towards a group's header until it is in the list and in view, and taps it.
void TapGroup(GameDriver& game, const UIMap& map, int group) {
  for (int drag = 0; drag < 10 && !map.Group(group).btn.IsActiveInHierarchy(); ++drag) {
    game.ScrollIntoView(map.Group(group < map.Showing().front() ? map.Showing().front() : map.Showing().back()).btn);
    game.Step();
  }
  game.ScrollIntoView(map.Group(group).btn);
  game.Tap(map.Group(group).btn);
}

TEST(Map, ALevelOfAGroupChosenAgainStartsOnlyThatLevel) {
  GameDriver game(PlayerAtLevel(125));  // Chapter 13: groups 0 to 2 are open, and their panels go round the pools.
  UIMap* map = OpenMap(game);
  ASSERT_NE(map, nullptr);
  for (const int group : {1, 0, 2, 0}) {
    TapGroup(game, *map, group);
    game.Advance(0.6);
  }
  ASSERT_EQ(map->SelectedGroup(), 0);
  game.ScrollIntoView(map->Group(0).uILevels[7].levBtn);
  // A tap on a cell of the pooled panels answers for this group alone: a handler left from a group that had the
  // panel before would start that group's level, locked or not, and then this one.
  const auto handlers = [](const Button& button) { return button.Object()->findChildren<QObject*>("clicked").size(); };
  for (const UIMap::UILevel& level : map->Group(0).uILevels) EXPECT_EQ(handlers(level.levBtn), 1);
  for (const UIMap::UIChapter& chapter : map->Group(0).uIChapters) EXPECT_EQ(handlers(chapter.chapterImage), 1);

  game.Tap(map->Group(0).uILevels[7].levBtn);
  BoardPlayer player(game);
  player.WaitUntilPlayable();
  EXPECT_EQ(DataManager::Player().PlayLevel, 40007);
  EXPECT_EQ(GameSceneController::Instance().CurrentLevelData()->LevelID(), 40007);
}

}  // namespace
}  // namespace zg::test
