/*
 * Leads a new player through the swipe tutorial, whose page frames FINGER, then WORT, and closes
 * once WORT is found. The tests swipe words on the real board and read the page back through Step,
 * while SwipePending tells whether the stored flag still calls for the tutorial. A GameDriver
 * built without a saved state begins with this page open or about to open, so those tests wait for
 * it first. The last test leaves the page out and checks the frame's fitting alone.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/board/game_controller.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/guide/guide_manager.h"
#include "game/level/guide/ui_guide_swipe_word.h"
#include "game/ui/page_manager.h"
#include "guide_steps.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr auto kPage = "UIGuideSwipe";

bool Shows(const QString& path) {
  return GameDriver::IsOpen(kPage) && GameDriver::Find(kPage, path).IsActiveInHierarchy();
}

/// Which of the two frames and texts show: "1", "2" or "".
QString Step() {
  if (Shows("Word1") && Shows("Text1")) return "1";
  if (Shows("Word2") && Shows("Text2")) return "2";
  // A frame without its text, or a text without its frame, gives "mixed", so an empty result
  // proves that none of the four shows.
  return (Shows("Word1") || Shows("Word2") || Shows("Text1") || Shows("Text2")) ? "mixed" : "";
}

// The fallback is true, so the tutorial counts as pending until false has been stored.
bool SwipePending() { return DataManager::Instance().GetBool(GuideManager::kSwipeWord, true); }

TEST(SwipeGuide, ANewPlayerIsLedThroughFingerAndWortAndGoesOn) {
  GameDriver game;
  BoardPlayer player(game);
  game.WaitForPage(kPage);
  player.WaitUntilPlayable();
  EXPECT_EQ(Step(), "1");
  EXPECT_LT(FrameOffset(kPage, "Word1", "FINGER"), 1);

  // Neither a wrong swipe nor a tap beside the board changes anything.
  player.SwipeWrongWord();
  game.TapAt({0, 4});
  game.Advance(1);
  EXPECT_EQ(Step(), "1");

  player.SwipeWord("FINGER");
  // Read straight after the swipe, with no time advanced; the second frame comes later and has to
  // be waited for.
  EXPECT_EQ(Step(), "");  // while the word flies
  EXPECT_TRUE(SwipePending());
  game.WaitUntil([] { return Step() == "2"; }, "the frame over WORT");
  EXPECT_LT(FrameOffset(kPage, "Word2", "WORT"), 1);
  player.SwipeWord("WORT");
  game.WaitForPageClosed(kPage);
  EXPECT_FALSE(SwipePending());

  // The level-complete panel leads on to the second level, where no tutorial waits.
  GoOn(game);
  player.WaitUntilPlayable();
  EXPECT_EQ(DataManager::Player().PlayLevel, 40001);
  player.WinLevel();
  EXPECT_FALSE(GameDriver::IsOpen(kPage));
}

// FINGER is still unanswered here, so the two seconds at the end show that the page does not come
// back for it.
TEST(SwipeGuide, WortFirstEndsTheTutorialAtOnce) {
  GameDriver game;
  BoardPlayer player(game);
  game.WaitForPage(kPage);
  player.SwipeWord("WORT");
  game.WaitForPageClosed(kPage);
  EXPECT_FALSE(SwipePending());
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen(kPage));
}

// Finding FINGER leaves the flag pending, so the page returns after the restart, and the saved
// answer makes it skip the first step.
TEST(SwipeGuide, AfterARestartWithFingerFoundItOpensOnWort) {
  GameDriver game;
  BoardPlayer player(game);
  game.WaitForPage(kPage);
  player.SwipeWord("FINGER");
  game.WaitUntil([] { return Step() == "2"; }, "the frame over WORT");
  game.Restart();
  game.WaitForPage(kPage);
  EXPECT_EQ(Step(), "2");
  player.SwipeWord("WORT");
  game.WaitForPageClosed(kPage);
}

// Without either word, nothing could ever close it, and the board would stay in strict mode below it.
TEST(SwipeGuide, ItClosesWhenNeitherWordIsLeft) {
  GameDriver game(PlayerAtLevel(2).Without("tutorials"));
  BoardPlayer player(game);
  player.StartLevel(40001);
  // Opened directly, because this level does not bring the page up by itself.
  PageManager::Instance().OpenUI(kPage);
  game.Advance(1);
  EXPECT_FALSE(GameDriver::IsOpen(kPage));
  EXPECT_TRUE(SwipePending());  // only an answer ends it for good
  player.WinLevel();
}

TEST(SwipeGuide, TheFrameLiesOverItsTiles) {
  GameDriver game(PlayerAtLevel(2));
  BoardPlayer player(game);
  player.StartLevel(100001);  // a board of six columns and seven rows
  const GameController& board = BoardPlayer::Board();
  const float tile = board.MapSizeConfig().CellWidth * MapSizeConfig::kRootScale;
  const float height = board.MapSizeConfig().CellHeight * MapSizeConfig::kRootScale;
  const auto at = [&](int x, int y) { return board.GetCellPosition(x, y); };
  // The frame sits lower than the tiles' middle by 11 pixels times the cell scale, turned into
  // world units; FrameOffset allows for the same amount.
  const Vec2 lowered{0, 11 * board.MapSizeConfig().CellScale / Node::kPixelsPerUnit};

  struct Case {
    Slot from, to;
    Vec2 size, centre;
  };
  // Sizes count both end tiles: columns 1 to 3 are three tiles wide. The last word runs from row 5
  // up to row 2, so its height has to be 4 whatever the direction, and its centre falls between
  // rows 3 and 4.
  for (const Case& word : {
           Case{{1, 3}, {3, 3}, {3 * tile, height}, at(2, 3)},
           Case{{1, 3}, {2, 3}, {2 * tile, height}, (at(1, 3) + at(2, 3)) * 0.5F},
           Case{{0, 5}, {0, 2}, {tile, 4 * height}, (at(0, 3) + at(0, 4)) * 0.5F},
       }) {
    const Node frame = Node::Create("Frame", PageManager::Instance().PageRoot());
    auto* fit = frame.Add<UIGuideSwipeWord>();
    fit->wordStartCellX = word.from.column;
    fit->wordStartCellY = word.from.row;
    fit->wordEndCellX = word.to.column;
    fit->wordEndCellY = word.to.row;
    // Fit works from the four cell fields, so they have to be set first.
    fit->Fit();
    EXPECT_NEAR(frame.Size().x, word.size.x, 0.01);
    EXPECT_NEAR(frame.Size().y, word.size.y, 0.01);
    EXPECT_NEAR((frame.Position() - (word.centre - lowered)).Length(), 0, 0.001);
    frame.DestroyImmediate();
  }
}

}  // namespace
}  // namespace zg::test
