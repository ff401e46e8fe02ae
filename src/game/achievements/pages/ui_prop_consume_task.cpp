/*
 * Shows the prop task in two places, both fed by PlayerPropTaskManager: a button on the home
 * screen and the page it opens. The button follows events for visibility, readiness and progress,
 * and reads the manager again when it starts or is enabled. The page reads the current stage on
 * each opening, builds one cell per reward and removes the cells on closing. UIConsumeProp is the
 * small part that shows the wanted prop.
 */
#include "game/achievements/pages/ui_prop_consume_task.h"

#include "engine/scene/register.h"
#include "game/achievements/pages/ui_consume_prop.h"
#include "game/achievements/pages/ui_prop_task_button.h"
#include "game/achievements/player_prop_task_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/home/ui_level_button.h"
#include "game/home/ui_level_text.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/ui_prop.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

constexpr int kClaimText = 70096;
constexpr int kPlayText = 70111;
constexpr int kDescriptionText = 108401;

}  // namespace

ZG_REGISTER(UIConsumeProp)
ZG_REGISTER(UIPropTaskButton)
ZG_REGISTER(UIPropConsumeTask)

void UIConsumeProp::ShowTargetProp(int propId) {
  // Called again at each opening of the page, so the previous icon must go or the icons would pile
  // up.
  propIcon.DestroyChildren();
  // The prefab is found by id alone: prop 12 loads "UI/Prop/12".
  ResourcesManager::Instantiate("UI/Prop/" + QString::number(propId), propIcon);
  const ItemConfig* item = DataManager::Instance().GetItemConfig(propId);
  if (txt && item) txt.SetText(LocalLanguage::Item(item->NameId));
}

// The home button

void UIPropTaskButton::OnCreate() {
  EventDispatcher::AddEventListener(EventKey::E_IsShowPropTaskBtn, this, &UIPropTaskButton::IsShowPropTaskBtn);
  EventDispatcher::AddEventListener(EventKey::E_IsPlayAniPropTaskBtn, this, &UIPropTaskButton::IsPlayAniPropTask);
  EventDispatcher::AddEventListener(EventKey::E_PropTaskProgress_UIView, this,
                                    &UIPropTaskButton::UpdatePropTaskProgress);
  giftTipObj.SetActive(false);
  propTaskBtnObj.OnClick(this, [] { PageManager::Instance().OpenUI(UiName::UI_PropConsumeTask); });
}

void UIPropTaskButton::OnStart() {
  // Has to come before OnEnable, because IsPlayAniPropTask ignores an inactive button.
  IsShowPropTaskBtn(PlayerPropTaskManager::Instance().IsViewPropTaskBtn());
  // The button was still hidden when it was enabled, so a stage that was complete before the start gets its mark
  // and its fill only now.
  OnEnable();
}

void UIPropTaskButton::OnEnable() {
  PlayerPropTaskManager& tasks = PlayerPropTaskManager::Instance();
  if (!tasks.IsViewPropTaskBtn()) return;
  IsPlayAniPropTask(tasks.GetCurrentTaskIsComplete());
  UpdatePropTaskProgress();
}

void UIPropTaskButton::IsShowPropTaskBtn(bool show) {
  propTaskBtnObj.SetActive(show);
  if (!show) {
    IsPlayAniPropTask(false);
    return;
  }
  // Both the finish time and the countdown part may be absent; the button then shows without a
  // running time.
  if (const auto finish = PlayerPropTaskManager::Instance().FinishTime(); finish && counDown) counDown->Show(*finish);
}

// Switches the animation and the gift tip together, so that both tell whether a reward is ready.
void UIPropTaskButton::IsPlayAniPropTask(bool ready) {
  if (!propTaskBtnObj.IsActive()) return;
  Animator(propTaskBtnObj).SetTrigger(ready ? "Highilghted" : "Normal");
  giftTipObj.SetActive(ready);
}

void UIPropTaskButton::UpdatePropTaskProgress() {
  if (animatedSlider) {
    // The fraction becomes whole percent with the rest cut off: 0.756 gives 75 of 100, so the bar
    // is full only at 1.
    animatedSlider->SetProgress(static_cast<int>(PlayerPropTaskManager::Instance().GetCurrentTaskProgress() * 100),
                                100);
  }
}

// The page

void UIPropConsumeTask::OnAwake() { OnClick(playButton, &UIPropConsumeTask::OnClickPlayBtn); }

void UIPropConsumeTask::OnBeginOpen(bool /*isBack*/) {
  boxRewardPropPrefab.SetActive(false);
  // OnClickPlayBtn switches the button off and nothing else here turns it back on, so each opening
  // has to.
  playButton.SetInteractable(true);
  PlayerPropTaskManager& tasks = PlayerPropTaskManager::Instance();
  const PropConsumeTaskConfig row = tasks.GetCurrentProTaskConfig();
  const PlayerPropTaskData& data = tasks.PropTaskData();
  if (targetProp) targetProp->ShowTargetProp(row.propID);
  if (propProgress) propProgress->SetProgress(data.CurrentStageProgress, row.propNum);
  const ItemConfig* item = DataManager::Instance().GetItemConfig(row.propID);
  // An unknown prop leaves its name blank in the sentence, while the number still shows.
  desTxt.SetText(
      LocalLanguage::Item(kDescriptionText, row.propNum, item ? LocalLanguage::Item(item->NameId) : QString()));
  if (const auto finish = tasks.FinishTime(); finish && propTaskCountDown) {
    // Tied to this opening, so a countdown that ends later can't close the page after it has been
    // opened anew.
    propTaskCountDown->Show(*finish, WhileAlive(WhileOpen(), [this] { Close(); }));
  }
  // Ids and counts come as two lists separated by '&'.
  rewards_ = CommonMethod::ParsePropString(row.rewardIDs, row.rewardNums, '&');
  for (const PropLocalData& reward : rewards_) {
    const Node cell = boxRewardPropPrefab.Clone(boxRewardsContent);
    // The prefab was switched off above and its clones start the same way.
    cell.SetActive(true);
    if (auto* prop = cell.GetInChildren<UIProp>()) prop->ShowProp(PropLocalData(reward.Id, reward.Count));
    props_.push_back(cell);
  }
  playBtnTxt.SetText(LocalLanguage::Item(tasks.GetCurrentTaskIsComplete() ? kClaimText : kPlayText));
}

void UIPropConsumeTask::OnClickPlayBtn() {
  // Off before anything else, so a second click can't claim the reward twice or start the level
  // twice.
  playButton.SetInteractable(false);
  PlayerPropTaskManager& tasks = PlayerPropTaskManager::Instance();
  if (tasks.GetCurrentTaskIsComplete()) {
    // After a claim this method leaves the page open; only the way into the level closes it here.
    tasks.ReceiveAward();
    return;
  }
  Close();
  UILevelButton::PlayCurrentLevel(true, false, false);
}

// The cells go at once, not at the end of the frame, so a reopening never lays out old rewards
// beside new ones. Clearing the list keeps it from holding destroyed nodes.
void UIPropConsumeTask::OnClosed() {
  for (const Node& cell : props_) cell.DestroyImmediate();
  props_.clear();
}

}  // namespace zg
