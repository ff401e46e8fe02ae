/*
 * Turns a play request into an opened page or a started level. Endless play comes first and skips
 * the rating prompt; otherwise the main line either asks for a rating or starts at once. Both
 * Enter methods record the level in the player data before they hand it to GameSceneController.
 */
#include "game/home/ui_level_button.h"

#include "engine/scene/register.h"
#include "game/board/endless/endless_level_manager.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/ui_level_text.h"
#include "game/ui/page_manager.h"

namespace zg {

ZG_REGISTER(UILevelButton)

void UILevelButton::PlayCurrentLevel(bool needOpenMenu, bool needShowRate, bool needShowInter) {
  EndlessLevelManager& endless = EndlessLevelManager::Instance();
  // This has to stay the same test as in UILevelText::SetLatestLevelText, or the label would name
  // another level than the one that starts.
  if (CommonMethod::AllCommonLevelFinish() || endless.CurrentPlayLevel() != 0) {
    if (endless.NeedShowBeginPage()) {
      PageManager::Instance().OpenUI(UiName::UI_ENDLESS_LEVEL_BEGIN);
      return;
    }
    if (const std::optional<LevelConfig> level = endless.GetLevel()) {
      EnterEndlessLevel(*level, needOpenMenu, needShowInter);
    }
    return;
  }
  if (needShowRate) return ShowRate();
  EnterNormalLevel(DataManager::Player().CurrentLevel, needOpenMenu, needShowInter);
}

void UILevelButton::EnterNormalLevel(int levelId, bool needOpenMenu, bool needShowInter) {
  DataManager::Player().PlayLevel = levelId;
  GameSceneController::Instance().InitLevel(levelId, needOpenMenu, needShowInter);
}

void UILevelButton::EnterEndlessLevel(const LevelConfig& level, bool needOpenMenu, bool needShowInter) {
  DataManager::Player().PlayLevel = level.Id;
  GameSceneController::Instance().InitLevel(level, needOpenMenu, needShowInter);
}

void UILevelButton::ShowRate() {
  // Only the first close of the prompt starts the level.
  auto waiting = std::make_shared<bool>(true);
  // Registered before the page opens, so that its close cannot be missed. The level is read at the
  // close, and a listener whose flag is spent ignores later closes.
  PageManager::RegisterUiClosedEvent(&GameSceneController::Instance(), [waiting](const QString& pageName, PageBase*) {
    if (pageName != UiName::UI_RATE_S || !std::exchange(*waiting, false)) return;
    EnterNormalLevel(DataManager::Player().CurrentLevel, /*needOpenMenu=*/false, /*needShowInter=*/false);
  });
  if (PageManager::Instance().OpenUI(UiName::UI_RATE_S)) return;
  // Without the prompt the player would be left on the level-complete panel.
  *waiting = false;
  // With the flag cleared above, a later close of that page cannot start the level a second time.
  EnterNormalLevel(DataManager::Player().CurrentLevel, /*needOpenMenu=*/false, /*needShowInter=*/false);
}

}  // namespace zg
