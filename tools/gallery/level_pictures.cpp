#include "gallery.h"
#include "game/board/game_controller.h"
#include "support/board_player.h"

namespace zg::test {

ZG_PICTURE(UIGameMenu, PlayerAtLevel(27)) {
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();
  player.SwipeAnswer();
  game.Advance(0.3);
}

ZG_PICTURE(UIGameMenuFlight, PlayerAtLevel(27)) {
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();
  game.Advance(0.25);
}

ZG_PICTURE(ExtraWord1, PlayerAtLevel(27)) {
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeExtraWord();
  game.Advance(1);
  game.OpenPage("ExtraWord1");
}

}  // namespace zg::test
