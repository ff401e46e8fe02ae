/*
 * Walks through the tutorial of the first daily puzzle, once in order and once by a shortcut. Each
 * check reads the visible parts of the guide page as one string, next to the step and the finished
 * flag that the data manager stores. Swiped words and the page's buttons move the guide on, and
 * some steps appear only after a delay, hence the waits.
 */
#include <gmock/gmock.h>

#include "game/board/game_scene_controller.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/guide/guide_manager.h"
#include "guide_steps.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr auto kPage = "UIGuideDailyLevel";
constexpr int kFirstDaily = 100001;

/// The names of the parts that show, such as "Tips2 Word2".
QString Showing() {
  // Tells a closed page from an open one that shows no part, which gives an empty string.
  if (!GameDriver::IsOpen(kPage)) return "closed";
  QStringList shown;
  for (const char* part : {"Tips1", "Tips2", "Tips3", "Tips4", "Tips5", "Word1", "Word2", "Arrow"}) {
    if (GameDriver::Find(kPage, part).IsActiveInHierarchy()) shown << part;
  }
  return shown.join(' ');
}

// Reads as step 1 while nothing is stored.
int StoredStep() { return DataManager::Instance().GetInt(GuideManager::kDailyStep, 1); }
bool Finished() { return DataManager::Instance().GetBool(GuideManager::kDailyFinished, false); }

SavedState DailyPending() {
  return PlayerAtLevel(30).With([] { DataManager::Instance().SetBool(GuideManager::kDailyFinished, false); });
}

void StartFirstDaily(GameDriver& game) {
  DataManager::Player().PlayLevel = kFirstDaily;
  // The second argument is true only when the game page is not open yet, so this helper also
  // serves to start the puzzle again after a win.
  GameSceneController::Instance().InitLevel(kFirstDaily, !GameDriver::IsOpen("UIGameMenu"), false);
  game.WaitForPage(kPage);
}

TEST(DailyGuide, TheFirstDailyPuzzleIsTaughtInFiveSteps) {
  GameDriver game(DailyPending());
  BoardPlayer player(game);
  StartFirstDaily(game);
  EXPECT_EQ(Showing(), "Tips1 Word1");
  EXPECT_LT(FrameOffset(kPage, "Word1", "TONNE"), 1);

  player.SwipeWord("TONNE");  // an extra word, whose spyglass finds a letter of ZELT
  EXPECT_EQ(Showing(), "");
  game.WaitUntil([] { return Showing() == "Tips2 Word2"; }, "the second step");
  EXPECT_EQ(StoredStep(), 2);
  game.Tap(kPage, "Panel/Tips2/Next");
  EXPECT_EQ(Showing(), "Tips3 Word2 Arrow");
  EXPECT_LT(FrameOffset(kPage, "Word2", "ZELT"), 1);

  player.SwipeWord("ZELT");
  game.WaitUntil([] { return Showing() == "Tips4"; }, "the fourth step");
  game.Tap(kPage, "Panel/Tips4/Done");
  EXPECT_EQ(Showing(), "");
  // The step moves to 5 as soon as Done is tapped, though its text waits for a later extra word
  // and the guide is not finished yet.
  EXPECT_EQ(StoredStep(), 5);
  EXPECT_FALSE(Finished());

  player.SwipeWrongWord();
  game.Advance(2);
  EXPECT_EQ(Showing(), "");
  // Not every extra word need bring the last step, so the loop goes on until the flag is set. It
  // stops at one remaining answer, which leaves a level for WinLevel to complete.
  while (!Finished() && BoardPlayer::RemainingAnswers().size() > 1) {
    player.SwipeExtraWord();
    game.Advance(4);
  }
  // The flag is set when the last text appears, not when it goes away.
  EXPECT_TRUE(Finished());
  EXPECT_EQ(Showing(), "Tips5");

  player.WinLevel();
  EXPECT_EQ(Showing(), "closed");
}

TEST(DailyGuide, AnAnswerFirstSkipsToStepFourAndTheStepOutlastsTheLevel) {
  GameDriver game(DailyPending());
  BoardPlayer player(game);
  StartFirstDaily(game);
  player.SwipeWord("STRAND");
  game.WaitUntil([] { return Showing() == "Tips4"; }, "the fourth step");
  EXPECT_EQ(StoredStep(), 4);

  player.WinLevel();
  EXPECT_EQ(Showing(), "closed");
  // Winning closes the page without finishing the guide. Done was never tapped, so the next start
  // resumes at step 4.
  EXPECT_FALSE(Finished());
  StartFirstDaily(game);
  EXPECT_EQ(Showing(), "Tips4");
}

}  // namespace
}  // namespace zg::test
