// The level page's hand-over to the level-complete panel.
#include "game/board/game_controller.h"
#include "game/level/ui_game_menu.h"

namespace zg {

// PENDING(level): the level-complete panel.
Task UiGameMenu::GameSucceed(bool /*isNewMainLevel*/) {
  gameController_->SetGameAnimSuccess(true);
  co_return;
}

}  // namespace zg
