#include "gallery.h"
#include "game/board/game_controller.h"
#include "game/core/host/native_bridge.h"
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
  NativeBridge::SetUserIDGroup(UserIDGroup::U_B);
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeExtraWord();
  game.Advance(1);
  game.Tap("UIGameMenu", "Panel/Props/Root/ExtraWord");
  game.WaitForPage("ExtraWord1");
}

ZG_PICTURE(ExtraWord, PlayerAtLevel(27)) {
  NativeBridge::SetUserIDGroup(UserIDGroup::U_A);
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeExtraWord();
  player.SwipeExtraWord();
  game.Advance(4);
  game.Tap("UIGameMenu", "Panel/Props/Root/ExtraWord");
  game.WaitForPage("ExtraWord");
}

}  // namespace zg::test
