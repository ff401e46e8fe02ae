// The pieces of the level-complete panel that fly or run beside its sequence, and its side buttons.
#include <memory>

#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/ui_achiviment_entry.h"
#include "game/battlepass/avatar/ui_head.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/core_texts.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/timer.h"
#include "game/core/widget_utility.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/chest/ui_personal_treasure_chest.h"
#include "game/events/wheel/ui_wheel_entry.h"
#include "game/home/ui_home_page.h"
#include "game/level/complete/ui_game_succeed.h"
#include "game/online/server_config_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/season/crown_flight.h"
#include "game/ui/input_lock.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "game/ui/widgets/button_pop_up_animation.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

constexpr int kStarCount = 10;
// Ten stars at this interval leave at 0, 0.05 and so on up to 0.45 seconds.
constexpr double kStarInterval = 0.05;
constexpr int kMedalCount = 10;
constexpr Vec2 kMedalControlFactors{0.7F, 0.4F};
constexpr float kMedalSeconds = 0.8F;
constexpr float kTestMedalSeconds = 1.0F;
constexpr int kTimeLimitSpyglass = ConfigData::TIME_LIMIT_HINT_ID1;
constexpr int kRankListTitle = CoreText::kNotice;
constexpr int kRankListContent = UiGameSucceed::kRankListTooOldText;
constexpr int kRankListButton = UiGameSucceed::kToTheStoreText;

// Gives null when the node carries no such entry, so callers test the result.
UIAchivimentEntry* EntryOf(const Node& root) { return root.Get<UIAchivimentEntry>(); }

// Each attention animation plays once for a player, here or on the home page, whichever shows it first.
void PlayAttention(ButtonPopUpAnimation* animation, ButtonPopUpAni button) {
  if (animation && animation->node().IsActiveInHierarchy()) animation->PlayAni(button, 0);
}

}  // namespace

Task UiGameSucceed::SetAchivimentState() {
  UIAchivimentEntry* entry = EntryOf(achivimentRoot);
  if (entry) entry->RefreshAchiviment();
  // The entry is refreshed even when achievements are not to be shown; the search and the flight
  // are skipped.
  if (!AchivimentManager::Instance().IsShowAchiviment()) co_return;

  AchivimentManager& achievements = AchivimentManager::Instance();
  bool found = false;
  for (const int taskId : achievements.HaveNewCompleteTask()) {
    const AchivimentTaskBase* task = achievements.GetAchivimentTask(taskId);
    // One finished task is enough, but it must have an unclaimed reward and be time-limited.
    if (task && task->IsHaveUnclaimReward() && task->IsTimeLimit()) {
      found = true;
      break;
    }
  }
  // While a tournament runs no medals fly, and the list of newly completed tasks is left
  // uncleared, so it is still there for a later call.
  if (ChampionshipManager::Instance().IsOnProgressing() && ChampionshipManager::Instance().IsSystemOpened()) co_return;
  // A new level or a daily puzzle goes on if a task was found. A replayed main level leaves here
  // in either case.
  if (mParam->isNewMainLevel ? !found : !(CommonMethod::IsPlayDailyLevel() && found)) co_return;

  // The complete flag goes off before the flight and comes back on when the last medal reports in
  // FlyMedal.
  if (entry) entry->EnableCompleteFlag(false);
  co_await Wait(0.2);
  co_await FlyMedal(kMedalSeconds);
  // Cleared after the flight, so the next finished level does not celebrate the same tasks again.
  achievements.ClearNewCompleteTaskList();
  co_await Wait(1.5);
}

Node UiGameSucceed::MedalTarget() const {
  const Node parent = node().Parent();
  // The target is looked up by name and created just once per parent. Its position is set on each
  // call, so it follows the entry if that has moved.
  Node target = parent.Find(Effect_Medal_Root);
  if (!target) {
    target = Node::Create(Effect_Medal_Root, parent);
    WidgetUtility::SetCusParent(target, parent);
  }
  target.SetPosition(achivimentRoot.Position());
  target.SetScale(1);
  return target;
}

Task UiGameSucceed::FlyMedal(float secondsEach) {
  const Animator medalAnimator(achivimentRoot);
  UIAchivimentEntry* entry = EntryOf(achivimentRoot);
  // The callback runs during the flight, when the entry may be gone, so it keeps a reference that
  // can be tested.
  const Ref<UIAchivimentEntry> entryRef = entry;
  co_await AchivimentManager::Instance().FlyMedal(kMedalCount, PageManager::Instance().GetUIMainMedalBtn(),
                                                  MedalTarget(), kMedalControlFactors, secondsEach,
                                                  [medalAnimator, entryRef](int index) {
                                                    // The indexes run from 0 to 9 for ten medals: 0
                                                    // starts the loop animation, 9 ends it and restores
                                                    // the complete flag.
                                                    if (index == 0) medalAnimator.SetTrigger("Loop");
                                                    if (index != kMedalCount - 1) return;
                                                    medalAnimator.SetTrigger("End");
                                                    if (entryRef) entryRef->EnableCompleteFlag(true);
                                                  });
}

void UiGameSucceed::TestFlyMedal() {
  if (UIAchivimentEntry* entry = EntryOf(achivimentRoot)) entry->EnableCompleteFlag(false);
  // Nobody waits for the test flight, which leaves out the checks and the list clearing of
  // SetAchivimentState.
  StartTask(FlyMedal(kTestMedalSeconds));
}

void UiGameSucceed::PlayTourStarFlyAnim() {
  // Every timer of one start counts into the same pair; the last star also sends the trail.
  auto flyCount = std::make_shared<int>(0);
  // The counter is shared because the timers fire after this method has returned.
  for (int i = 0; i < kStarCount; ++i) {
    TimerTrigger::Run(
        i * kStarInterval,
        [this, flyCount] {
          FlyTour("Tournament_star_Animation");
          // The tenth star brings the count to 10 and sends the trail in the same call, right
          // after itself.
          if (++*flyCount == kStarCount) FlyTour("EFF_XunZhang_PromptTrail");
        },
        this);
    // Sent once for the whole start, not once per star.
    if (i == 0) EventDispatcher::TriggerEvent(EventKey::E_UpdateTourPlayingScore, 0);
  }
}

void UiGameSucceed::FlyTour(const QString& effectName) {
  // Calls 1 to 10 are stars. The trail is call 11, which fails this test and so gets the stronger
  // bump.
  const bool isStar = ++flyIndex <= kStarCount;
  const Node parent = PageManager::Instance().GetCupTrans().Parent();
  const Node effect = ResourcesManager::Instantiate("Effect/" + effectName, parent);
  effect.SetLocalPosition({0, 0});
  effect.SetScale(1);
  // The path runs in the parent's local space, so the entry's position is converted into it first.
  const Vec2 end = parent.ToLocal(champEntry.Position());
  const Node bumped = leagueBtn_Scale;
  const float bump = isStar ? 1.1F : 1.5F;
  const float bumpSeconds = isStar ? 0.05F : 0.06F;
  Tween::LocalPath(effect, {{0, 0}, midPoint, end}, durTime, Tween::Curve::CatmullRom)
      .SetEase(Ease::Linear)
      .OnComplete([this, effect, bumped, bump, bumpSeconds, isStar] {
        effect.Destroy();
        AudioManager::Instance().PlaySound(AudioName::btn_click);
        // The bump grows the entry and returns it to scale 1: a star takes 0.05 seconds each way
        // up to 1.1, the trail 0.06 each way up to 1.5.
        const Tween bumping = Tween::Sequence(bumped);
        bumping.Append(Tween::Scale(bumped, bump, bumpSeconds));
        bumping.Append(Tween::Scale(bumped, 1, bumpSeconds));
        // The trail ends the round, and the reset lets the next start count its stars from 1
        // again.
        if (!isStar) flyIndex = 0;
      });
}

Task UiGameSucceed::FlyCrown() {
  // The flag is shared with the home page. It is cleared after the flight, so the same crown does
  // not fly a second time.
  if (!UIHomePage::FlyCrownFlag || !flyCrownObject) co_return;
  // The optional lets the lock end as soon as the flight is over, not at the end of the scope.
  std::optional<InputLock> lock(std::in_place);
  co_await PlayCrownFlight({.prototype = flyCrownObject,
                            .slot = crownRoot,
                            .burstRoot = uIHead ? uIHead->node() : Node(),
                            .enlargeScale = crownEnlargeScale,
                            .enlargeTime = crownEnlargeTime,
                            .showTimeAfterEnlarge = crownShowTimeAfterEnlarge,
                            .shrinkScale = crownShrinkScale,
                            .shrinkTime = crownShrinkTime});
  lock.reset();
  UIHomePage::FlyCrownFlag = false;
}

Task UiGameSucceed::ShowTimeLimitAndBeeProp() {
  const int seconds = TimeLimitPropManager::Instance().GetRemainSeconds(kTimeLimitSpyglass);
  if (seconds > 0) {
    co_await Wait(0.3);
    if (timeLimitProp) timeLimitProp->Show(seconds, "");
  }
  const int bees = DataManager::Player().GetBee();
  // Set in both directions, so an icon from an earlier level goes when no bees are left.
  beeIcon.SetActive(bees > 0);
  if (bees > 0) Label(beeIcon.Find("Text")).SetText(QString::number(bees));
  // Either one is enough for the animation: 0 bees with 300 seconds left still shows, while none
  // of either ends here without the wait.
  if (bees <= 0 && seconds <= 0) co_return;
  Animator(timeLimitPropAnimator).SetTrigger("Show");
  co_await Wait(0.27);
}

void UiGameSucceed::ShowPerosonalTreasureChest() const {
  // A daily puzzle fills no chest, so the panel does not show one left from an earlier level.
  if (CommonMethod::IsPlayDailyLevel()) return personalTreasureChest.SetActive(false);
  // This handles the open chest before the sequence; CheckPersonalTreasureChest handles the closed
  // one near its end.
  if (PersonalTreasureChestManager::Instance().CurrentChestState() != PersonalTreasureChestManager::ChestState::Open) {
    return;
  }
  if (personalTreasureChest) {
    if (auto* widget = personalTreasureChest.Get<UIPersonalTreasureChest>()) widget->Refresh(false, true);
  }
}

Task UiGameSucceed::CheckPersonalTreasureChest() const {
  if (CommonMethod::IsPlayDailyLevel()) co_return;
  // The state is asked for anew here, because the steps in between may have changed it since Init.
  if (PersonalTreasureChestManager::Instance().CurrentChestState() != PersonalTreasureChestManager::ChestState::Close) {
    co_return;
  }
  co_await Wait(0.5);
  if (personalTreasureChest) {
    if (auto* widget = personalTreasureChest.Get<UIPersonalTreasureChest>()) widget->Refresh(true, true);
  }
}

void UiGameSucceed::UpdateState(double delay) {
  // This method is public and can be called before Init has stored a param; there is nothing to
  // refresh then.
  if (!mParam) return;
  if (mParam->isNewMainLevel && wheelEntry) {
    if (auto* entry = wheelEntry.Get<UIWheelEntry>()) entry->Refresh();
  }
  RefreshButtonAni(delay);
}

void UiGameSucceed::RefreshButtonAni(double delay) {
  const Ref<UiGameSucceed> self = this;
  TimerTrigger::Run(
      delay,
      [self] {
        // The panel may have been destroyed or hidden during the delay, so both are checked when
        // the timer fires.
        if (!self || !self->node().IsActiveInHierarchy()) return;
        // The page is the panel's grandparent. The animations are held back unless that page is
        // open.
        auto* page = self->node().Parent().Parent().Get<PageBase>();
        if (!page || !page->IsOpen()) return;
        PlayAttention(self->infoBtnPopUpAnimation.get(), ButtonPopUpAni::InfoButton);
        PlayAttention(self->themeBtnPopUpAnimation.get(), ButtonPopUpAni::ThemeBtn);
      },
      this);
}

void UiGameSucceed::OnClickThemeButton() { PageManager::Instance().OpenUI(UiName::UI_THEME_CHOOSE); }

void UiGameSucceed::OnClickInfoBtn() { PageManager::Instance().OpenUI(UiName::UI_INFO); }

void UiGameSucceed::OnClickRankListButton() {
  // A player who may not open the rank lists gets a notice instead, whose button leads to the app
  // store.
  if (ServerConfigManager::CanOpenRankList()) {
    PageManager::Instance().OpenUI(UiName::UI_RANK_LIST);
    return;
  }
  auto* tips = PageManager::Instance().OpenUI<UIWindowTips>(UiName::UI_WINDOW_TIPS);
  // Without a tips window there is nothing to fill in, so the tap has no further effect.
  if (!tips) return;
  tips->Init({.title = LocalLanguage::Item(kRankListTitle),
              .content = LocalLanguage::Item(kRankListContent),
              .btnText = LocalLanguage::Item(kRankListButton),
              .iconStr = "HD_Texture_Tips_Download",
              .tipsFrom = {},
              .callBack = [] { CommonMethod::OpenAppStore(); },
              .showCloseButton = true});
}

}  // namespace zg
