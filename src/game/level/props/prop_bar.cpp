// The prop bar of the level page: which buttons show, the plate under them, and the shuffle.

#include "game/analytics/level_analy_data.h"
#include "game/board/game_controller.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/guide/guide_manager.h"
#include "game/level/props/ui_prop_item.h"
#include "game/level/ui_game_menu.h"
#include "game/shop/ad_manager.h"

namespace zg {
namespace {

constexpr float kFadeInSeconds = 0.167f;

}  // namespace

// Ties each prop id to its button, its action and its unlock level. The action's bool tells
// whether the use took effect; false, as from OnHint3Clicked with no letter left, costs nothing.
// bind_front stores `this`, so the buttons must not outlive the page.
void UiGameMenu::BuildPropButtons() {
  const ConstantData& constants = ConstantData::Instance();
  const auto add = [&](int id, bool (UiGameMenu::*action)(), E_FunctionConfig unlock) {
    propDict_.emplace(id, std::make_unique<UiPropItem>(propsRoot, id, std::bind_front(action, this),
                                                       constants.GetFunctionUnlockLevel(unlock)));
  };
  add(ConfigData::HINT_ID1, &UiGameMenu::OnPromptBtnClicked, E_FunctionConfig::E_Spyglass_Level);
  add(ConfigData::SHUFFLE_ID, &UiGameMenu::OnShuffleBtnClicked, E_FunctionConfig::E_Shuffle_Level);
  add(ConfigData::HINT_ID2, &UiGameMenu::OnHint3Clicked, E_FunctionConfig::E_Hint_Level);
}

// Null for an id without a button, which callers have to test.
UiPropItem* UiGameMenu::GetPropItem(int propId) {
  const auto button = propDict_.find(propId);
  return button == propDict_.end() ? nullptr : button->second.get();
}

// Either shows the three props at once, when kLevelsActive is off, or hides them and shows those
// that are due. The plate comes last because SetPropBackground reads which buttons are active.
void UiGameMenu::SetPropsActive() {
  GuideManager::Instance().CheckLevelGuidActive();
  DataManager& data = DataManager::Instance();
  if (!data.GetBool(GuideManager::kLevelsActive, true)) {
    ShowProp({ConfigData::HINT_ID1, ConfigData::SHUFFLE_ID, ConfigData::HINT_ID2});
  } else {
    HideProp({ConfigData::HINT_ID1, ConfigData::SHUFFLE_ID, ConfigData::HINT_ID2});
    const int level = DataManager::Player().CurrentLevel;
    const ConstantData& constants = ConstantData::Instance();
    // A prop is due once its tutorial flag is off, or past its unlock level. The comparison is
    // strict: with unlock level 12, level 12 itself still waits for the flag, while level 13 shows
    // the button anyway.
    const auto due = [&](const char* flag, E_FunctionConfig unlock) {
      return !data.GetBool(flag, true) || constants.GetFunctionUnlockLevel(unlock) < level;
    };
    if (due(GuideManager::kSpyglass, E_FunctionConfig::E_Spyglass_Level)) ShowProp({ConfigData::HINT_ID1});
    if (due(GuideManager::kShuffle, E_FunctionConfig::E_Shuffle_Level)) ShowProp({ConfigData::SHUFFLE_ID});
    if (due(GuideManager::kHint, E_FunctionConfig::E_Hint_Level)) ShowProp({ConfigData::HINT_ID2});
  }
  SetExchangeGift();
  SetPropBackground();
}

void UiGameMenu::HideProp(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (UiPropItem* button = GetPropItem(id)) button->SetActive(false);
  }
}

void UiGameMenu::ShowProp(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (UiPropItem* button = GetPropItem(id)) button->SetActive(true);
  }
}

// The plate depends on the shuffle button: without it both plates are hidden. Beside the shuffle,
// the spyglass alone gives the plate for two, and the hint the plate for three.
void UiGameMenu::SetPropBackground() const {
  const auto on = [this](int id) {
    const auto button = propDict_.find(id);
    return button != propDict_.end() && button->second->IsActive();
  };
  const bool shuffle = on(ConfigData::SHUFFLE_ID);
  const bool spyglass = on(ConfigData::HINT_ID1);
  const bool hint = on(ConfigData::HINT_ID2);
  if (!shuffle) {
    twoPropsBG.SetActive(false);
    threePropsBG.SetActive(false);
  } else if (spyglass || hint) {
    const bool three = hint;
    twoPropsBG.SetActive(!three);
    threePropsBG.SetActive(three);
  }
}

void UiGameMenu::RefreshPropCountObj() {
  for (const auto& [id, button] : propDict_) button->RefreshCountObj();
}

void UiGameMenu::PlayShowPropAnim() {
  propsCanvas.SetActive(true);
  // Starts from 0 so that the bar fades in from nothing, whatever alpha an earlier fade left.
  propsCanvas.SetAlpha(0);
  Tween::Fade(propsCanvas, 1, kFadeInSeconds);
}

// The board is marked even when there is no spyglass button to shake.
void UiGameMenu::ShakeProp() {
  if (gameController_) gameController_->Guideanswer = 1;
  if (UiPropItem* spyglass = GetPropItem(ConfigData::HINT_ID1)) Animator(spyglass->RectTrans()).SetTrigger("Shake");
}

void UiGameMenu::SetRewardVideoIcon() const { adVideoTVButton.SetActive(ADManager::Instance().CanShowTVIcon()); }

bool UiGameMenu::OnShuffleBtnClicked() {
  LevelAnalyData::Instance().UseShuffle();
  // Drops the spyglass's marks and progress first, since they belong to the tiles' places before
  // the shuffle.
  ClearPromptState();
  Run(gameController_->Shuffle(false));
  RefreshLastOperationTime();
  return true;
}

}  // namespace zg
