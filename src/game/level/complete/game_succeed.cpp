// The level page's hand-over to the level-complete panel.
#include "engine/anim/animator.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"
#include "game/core/resources/resources_manager.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/complete/ui_game_succeed.h"
#include "game/level/ui_game_menu.h"
#include "game/online/account/game_auth_manager.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr auto kPanelPath = "UI/Complete/UIGameSucceed";
constexpr int kBlackSpotOnSucceedPanel = 3;

}  // namespace

// Runs under the success sequence's input lock, which it lifts only while the consent prompt may ask the player.
Task UiGameMenu::GameSucceed(bool isNewMainLevel) {
  // A panel that an earlier level left under the page is used again, so Init has to reset whatever
  // that level changed.
  Node succeed = panel.Find(UiGameSucceed::kNodeName);
  if (!succeed) succeed = ResourcesManager::Instantiate(kPanelPath, panel);
  const Ref<UiGameSucceed> complete = succeed.Get<UiGameSucceed>();
  const auto& level = GameSceneController::Instance().CurrentLevelData();
  // This check stands before the first visible change: without a panel or level data the page
  // keeps its buttons and its state.
  if (!complete || !level) co_return;

  RefreshPropCountObj();
  PageManager& pages = PageManager::Instance();
  pages.SetSettingButtonActive(false);
  pages.SetMapButtonActive(false);
  pages.SetBackButtonActvie(false);
  if (gameController_) {
    gameController_->BlackSpotPage = kBlackSpotOnSucceedPanel;
    gameController_->SetGameAnimSuccess(true);
  }
  Animator(panel).SetBool("Success", true);
  uiAnswer->ShowAllAnswer(false);
  // Init runs before both waits. The panel then stands at its starting values during the consent
  // check, and Open finds the param that it reads.
  complete->Init(GameSucceedParam(level->LevelConfig(), isNewMainLevel));
  {
    // The block limits the unlock's life: the lock is back in force before Open starts, which
    // expects its caller to hold it.
    const InputUnlock answerable;
    co_await GameAuthManager::Instance().CheckAuthOnFinishLevel();
  }
  co_await complete->Open();
}

}  // namespace zg
