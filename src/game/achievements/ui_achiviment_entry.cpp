/*
 * Keeps a button in step with the newest timed mission. Achievement events call RefreshAchiviment,
 * which hides the button and starts a task that fills in medal, percentage, red point and time in
 * the next frame. Between refreshes, Update renews the time left and TrigerProgress shows single
 * steps. curShowMissionId_ links these paths: Refresh sets it, and the effects and the progress
 * steps depend on it. A click notes the page it came from and opens the medal list.
 */
#include "game/achievements/ui_achiviment_entry.h"

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/page_params.h"
#include "game/achievements/ui_medal.h"
#include "game/analytics/bq_analy_report.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_tools.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/animated_text.h"

namespace zg {
namespace {

// Counted in calls of Update: at 60 frames a second the time left is renewed four times a second.
constexpr int kCountDownEvery = 15;
constexpr float kNumberSeconds = 0.5F;

}  // namespace

ZG_REGISTER(UIAchivimentEntry)

void UIAchivimentEntry::OnCreate() {
  achivimentBtn.OnClick(this, [this] { OnClickAchiviment(); });
  achivimentTimerRoot.SetScale(isShowTime ? 1 : 0);
  EnableCompleteFlag(false);
  // Hidden until Refresh finds a mission to show.
  achivimentRoot.SetActive(false);
}

void UIAchivimentEntry::OnEnable() {
  // Owns the listeners registered below; OnDisable drops it, so a disabled entry no longer reacts
  // to the events.
  listening_ = std::make_unique<Mortal>();
  const Owner owner(listening_.get());
  const auto refresh = [this] { RefreshAchiviment(); };
  EventDispatcher::AddEventListener(EventKey::E_AchivimentStartUp, owner, refresh);
  EventDispatcher::AddEventListener(EventKey::E_AchivimentOutDateRemove, owner, refresh);
  EventDispatcher::AddEventListener(EventKey::E_AchivimentComplete, owner, refresh);
  EventDispatcher::AddEventListener(EventKey::E_FIREBASE_SYNC_SUCCESS, owner, refresh);
  EventDispatcher::AddEventListener(EventKey::E_AchivimentRewarded, owner, refresh);
}

void UIAchivimentEntry::OnDisable() { listening_.reset(); }

void UIAchivimentEntry::EnableCompleteFlag(bool enable) {
  // Uses the scale, while ShowInTopBar uses the active flag. The two do not overwrite each other,
  // and the point is seen only when both allow it.
  achivimentRedPoint.SetScale(enable ? 1 : 0);
  const AchievementConfig* config = AchivimentManager::Instance().GetAchivimentConfig(curShowMissionId_);
  // A mission with a key reward gets the chest effect; any other, also one without a config row,
  // gets the medal effect. The choice follows curShowMissionId_, so that must be set first.
  const bool chest = config && config->keyReward > 0;
  chestEffect.SetActive(chest);
  medalEffect.SetActive(!chest);
}

// The level-complete panel keeps the mark hidden.
void UIAchivimentEntry::ShowInTopBar(bool shown) {
  achivimentRedPoint.SetActive(shown && !GameSceneController::Instance().IsInGameSucceed);
  if (shown) RefreshAchiviment();
}

// The id is not used: the mission is picked anew in Refresh. Stopping the pending task means that
// several events in one frame lead to a single refresh.
void UIAchivimentEntry::RefreshAchiviment(int /*id*/) {
  achivimentRoot.SetActive(false);
  refresh_.Stop();
  refresh_ = StartTask(Refresh());
}

Task UIAchivimentEntry::Refresh() {
  co_await NextFrame();
  // Leaving here, or at the id check below, keeps the button hidden, as RefreshAchiviment has
  // already switched it off.
  if (!AchivimentManager::Instance().IsShowAchiviment() || UPlayerPrefs::GetInt(GuideManager::kMedalShowed) <= 1)
    co_return;
  AchivimentManager& missions = AchivimentManager::Instance();
  qint64 countdown = 0;
  const int id = missions.GetNewestEntryAchivimentInfo(countdown);
  if (id == 0 || id == 1) co_return;
  achivimentRoot.SetActive(true);
  // Set before EnableCompleteFlag, which looks up this mission's reward.
  curShowMissionId_ = id;
  AchivimentTaskBase* task = missions.GetAchivimentTask(id);
  // The old icon goes first, or medals would pile up with every refresh.
  achivimentMedalIcon.DestroyChildren();
  const Node icon = missions.AchivimentIconInstance(id, achivimentMedalIcon, 1);
  int percent = 0;
  if (task) {
    const auto& progress = task->GetProgress();
    // Only the first progress entry counts, and the fraction is cut off, not rounded: 0.456 shows
    // as 45.
    if (!progress.empty()) percent = static_cast<int>(progress.front().Percentage() * 100);
    if (auto* medal = icon.Get<UIMedal>()) {
      medal->SetText(QString::number(missions.GetNextRewardPosOfEndlessTask(id)));
      // Counts the medals owned plus those that the current stage brings, so the background shows
      // the level the player would reach with it.
      medal->Refresh(missions.GetMedalCount(task->GetMedalRewardId()) + task->GetMedalCountInStage(task->CurStage()));
    }
  }
  EnableCompleteFlag(missions.IsHaveUnclaimReward());
  RefreshCountDown();
  UpdateProgress(percent, false);
}

void UIAchivimentEntry::Update() {
  if (++updateCount_ < kCountDownEvery) return;
  updateCount_ = 0;
  RefreshCountDown();
}

void UIAchivimentEntry::RefreshCountDown() {
  AchivimentManager& missions = AchivimentManager::Instance();
  if (!missions.IsSuccessStartUp() || !isShowTime) return;
  qint64 span = 0;
  missions.GetNewestEntryAchivimentInfo(span);
  // A span of 0 or less, or one of kNoEnd and above, has no time worth showing, so the timer is
  // hidden by scale.
  if (span > 0 && span < AchivimentTaskBase::kNoEnd) {
    achivimentTimerRoot.SetScale(1);
    achivimentTimeText.SetText(GameTools::FormatLeftTime(span));
  } else {
    achivimentTimerRoot.SetScale(0);
    missions.OnTimer(60);
  }
}

void UIAchivimentEntry::TrigerProgress(const ProgressEvent& progressEvent) {
  // Steps of another mission leave the number alone, but the animation below plays for them too. A
  // curProgress of 0.5 shows as 50, and 1.2 is held at 100.
  if (progressEvent.taskId == curShowMissionId_) {
    UpdateProgress(std::min(static_cast<int>(progressEvent.curProgress * 100), 100), true);
  }
  if (progressEvent.effect == ProgressEvent::EffectType::ShakeMedal) {
    // Stops a shake that is still running and straightens the node, so that a quick second step
    // does not start from a tilt.
    Tween::KillAll(node());
    node().SetRotation(0);
    // The middle swing covers 24 degrees in twice the time of the outer ones with 12, so the speed
    // stays even; the whole shake takes 0.32 seconds.
    Tween::Sequence(node())
        .Append(Tween::Rotate(node(), 12, 0.08F))
        .Append(Tween::Rotate(node(), -12, 0.16F))
        .Append(Tween::Rotate(node(), 0, 0.08F));
  } else {
    Animator(node()).SetTrigger("End");
  }
}

void UIAchivimentEntry::UpdateProgress(int value, bool animate) {
  value = std::min(value, 100);
  if (slider) slider->SetProgress(value, 100);
  if (!progressText || !progressText.node().IsActiveInHierarchy()) return;
  // A number animation still under way would go on writing over the new value.
  numbers_.Stop();
  if (animate) {
    numbers_ = StartTask(progressText->ChangeToTargetWithAni(value, kNumberSeconds, true));
  } else {
    progressText->SetValue(static_cast<float>(value));
  }
}

void UIAchivimentEntry::OnClickAchiviment() {
  if (gotoPage == 1) return;
  AchivimentManager& missions = AchivimentManager::Instance();
  const PageBase* page = PageManager::Instance().GetCurrentFullPage();
  const QString name = page ? page->Name() : QString();
  // No current page leaves the name empty, which falls to Inter_level like any page other than
  // these two.
  missions.achivClaimAddress = name == UiName::UI_HOME_PAGE_S   ? AchivClaimAddress::login
                               : name == UiName::UI_GAME_MENU_S ? AchivClaimAddress::GameMenu
                                                                : AchivClaimAddress::Inter_level;
  // After a won level this replaces the choice above, whichever page is current.
  if (GameSceneController::Instance().IsInGameSucceed) missions.achivClaimAddress = AchivClaimAddress::Inter_level;
  BQAnalyReport::PutBadgeMissionEntry(missions.GetAchivimentLoginDays(),
                                      static_cast<int>(missions.GetOwnMedals().size()), "main");
  PageManager::Instance().OpenUI(UiName::UI_MEDAL_NEW_LIST,
                                 AchivimentOpenParams(false, false, UIAchivementEnterForm::OutGame, false, {}));
}

}  // namespace zg
