#include "gallery.h"
#include "game/board/game_controller.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/home/themes/theme_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr int kMorningMeadow = 2;

}  // namespace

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

// A swipe held over a map as tall as the board allows: the box rises into the answer board.
ZG_PICTURE(UIGameMenuTall, PlayerAtLevel(27)) {
  BoardPlayer player(game);
  const LevelConfig row = BoardPlayer::TallestMap();
  player.StartLevel(row);
  const WordAnswer word = BoardPlayer::Board().FindAllAnswer().front();
  game.Press(BoardPlayer::Board().GetCellPosition(word.Slots().front().column, word.Slots().front().row));
  game.MoveTo(BoardPlayer::Board().GetCellPosition(word.Slots().back().column, word.Slots().back().row));
  game.Step(10);
}

// The praise for two words in a row, on the palest sky.
ZG_PICTURE(UIGameMenuPraise, PlayerAtLevel(27)) {
  ThemeManager::Instance().UpdateTheme(kMorningMeadow);
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();
  player.SwipeAnswer();
  game.Advance(0.3);
}

// The same over a stack as tall as the board allows.
ZG_PICTURE(UIGameMenuPraiseTall, PlayerAtLevel(27)) {
  ThemeManager::Instance().UpdateTheme(kMorningMeadow);
  BoardPlayer player(game);
  const LevelConfig row = BoardPlayer::TallestMap();
  player.StartLevel(row);
  player.SwipeAnswer();
  player.SwipeAnswer();
  game.Advance(0.3);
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
