/*
 * Registers pictures of the board in motion and of the steps of the endless level introduction.
 * The board entries start a level through BoardPlayer, set off one action and stop the clock
 * shortly after, so their short times pick the moment shown.
 */
#include "gallery.h"
#include "game/board/game_controller.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

// The number of taps on Next picks the step: 0 leaves the page as it opens, 2 taps twice and ends
// on the third step.
void ShowEndlessStep(GameDriver& game, int step) {
  game.OpenPage("UIEndlessLevelBegin");
  for (int i = 0; i < step; ++i) game.Tap("UIEndlessLevelBegin", "Next");
  game.Advance(1);
}

}  // namespace

ZG_PICTURE(BoardSwipe, PlayerAtLevel(127)) {
  BoardPlayer player(game);
  player.StartLevel();
  // The first answer is swiped and the last one carries the prompt, so the board needs at least
  // one answer, and two for the marks to lie apart.
  const auto answers = player.Board().FindAllAnswer();
  player.Board().SetPromptActive(answers.back().PosX, answers.back().PosY, true);
  const auto span = answers.front().Slots();
  // The pointer is pressed on the first slot and moved to the last without a release, which keeps
  // the swipe open in the picture.
  game.Press(player.Board().GetCellPosition(span.front().column, span.front().row));
  game.MoveTo(player.Board().GetCellPosition(span.back().column, span.back().row));
  game.Advance(0.5);
}

ZG_PICTURE(BoardErase, PlayerAtLevel(900)) {
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();
  game.Advance(0.1);
}

ZG_PICTURE(BoardShuffle, PlayerAtLevel(27)) {
  BoardPlayer player(game);
  player.StartLevel();
  // Shuffle() yields a task that the board has to run; 0.15 seconds later it is caught on its way.
  player.Board().StartTask(player.Board().Shuffle(false));
  game.Advance(0.15);
}

ZG_PICTURE(BoardDailySpyglass, PlayerAtLevel(27)) {
  BoardPlayer player(game);
  // A daily level id: the events pictures count them as 100001 plus the day, so this one belongs
  // to day 1.
  player.StartLevel(100002);
  player.SwipeExtraWord();
  game.Advance(1.3);
}

ZG_PICTURE(UIEndlessLevelBegin, PlayerAtLevel(1000)) { ShowEndlessStep(game, 0); }
ZG_PICTURE(UIEndlessLevelBeginOnwards, PlayerAtLevel(1000)) { ShowEndlessStep(game, 1); }
ZG_PICTURE(UIEndlessLevelBeginGift, PlayerAtLevel(1000)) { ShowEndlessStep(game, 2); }

}  // namespace zg::test
