#include "game/level/ui_game_menu.h"

#include "engine/scene/register.h"
#include "game/board/game_controller.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {

ZG_REGISTER(UiGameMenu)

// PENDING(level): every body in this file, and the template. They do just enough for a level to be played to its end.

void UiGameMenu::InitLevel(GameController& controller, LevelData& /*levelData*/) {
  gameController_ = &controller;
  controller.UnRegisterAnswerEliminatedAction(this);
  controller.RegisterAnswerEliminatedAction(this, [this](const QString& word, auto&&...) { OnAnswerFind(word); });
  controller.SetGameAnimSuccess(false);
  topThemeText.SetText({});
}

void UiGameMenu::OnAnswerFind(const QString& answer) {
  const bool isLast = gameController_->GameLevelData()->MapData().remainAnswers.isEmpty();
  CommonMethod::DoAfterTime(
      0.5, [answer, isLast] { EventDispatcher::TriggerEvent(EventKey::E_AnswerFlyAndShowFinish, answer, isLast); },
      this);
}

void UiGameMenu::ShowTheme() { topThemeText.SetText(gameController_->GameLevelData()->ThemeName()); }

void UiGameMenu::OnSelectChar(const QString& letters, bool isMouseUp, bool /*isAnswer*/) {
  selectText.SetText(isMouseUp ? QString() : letters);
}

void UiGameMenu::PlayExtralWordFlyAnim(const std::vector<Ref<Cell>>& /*cells*/, bool /*isHorizontal*/,
                                       const QString& word) {
  DataManager::Player().AddExtraWord(word);  // The extra-word button is to do this.
}

Task UiGameMenu::PlayStartThemeAnim() { co_return; }
void UiGameMenu::PlaceHintAnswer() {}
void UiGameMenu::PlayAnswerAni() {}
void UiGameMenu::PlayShowPropAnim() {}
Task UiGameMenu::UseBeeProp() { co_return; }
Task UiGameMenu::TryUseTimeLimitProp() { co_return; }
void UiGameMenu::PlaceHintLetter() {}
void UiGameMenu::ShakeAnswer(const QString& /*word*/) {}
void UiGameMenu::ShowExtraRepeatAnim() {}
void UiGameMenu::ShowInterjection(int /*combo*/, double /*findTime*/) {}
void UiGameMenu::SetPromptState(const QString& /*word*/) {}
void UiGameMenu::OnShuffle() {}
void UiGameMenu::ShakeProp() {}
bool UiGameMenu::CanUseHint3() const { return true; }
bool UiGameMenu::Hint2AfterEffect() const { return true; }
UiPropItem* UiGameMenu::GetPropItem(int /*propId*/) { return nullptr; }

}  // namespace zg
