// The level page's hand-over to the level-complete panel.
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"
#include "game/core/resources/resources_manager.h"
#include "game/level/complete/ui_game_succeed.h"
#include "game/level/ui_game_menu.h"

namespace zg {
namespace {

constexpr auto kPanelPath = "UI/Complete/UIGameSucceed";
constexpr auto kPanelName = "UIGameSucceed";

}  // namespace

Task UiGameMenu::GameSucceed(bool isNewMainLevel) {
  const Node& panel = Panel();
  Node succeed = panel.Find(kPanelName);
  if (!succeed) succeed = ResourcesManager::Instantiate(kPanelPath, panel);
  const Ref<UiGameSucceed> complete = succeed.Get<UiGameSucceed>();
  const auto& level = GameSceneController::Instance().CurrentLevelData();
  if (!complete || !level) co_return;

  if (gameController_) gameController_->SetGameAnimSuccess(true);
  complete->Init(GameSucceedParam(level->LevelConfig(), isNewMainLevel));
  co_await complete->Open();
}

}  // namespace zg
