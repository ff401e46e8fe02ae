/*
 * Drives the level-complete panel from its starting state to the button for the next level. Init
 * stores the param, keeps the due rewards as pending rows and sets the sliders to their old
 * values. Open then runs the steps one after the other as a coroutine, and each reward page it
 * opens takes over the matching pending id. Init must come first, because Open reads the stored
 * param unchecked. A daily puzzle leaves the sequence early and ends at the calendar.
 */
#include "game/level/complete/ui_game_succeed.h"

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/ui_achiviment_entry.h"
#include "game/battlepass/avatar/ui_head.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/core_texts.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/chest/ui_personal_treasure_chest.h"
#include "game/events/daily/daily_manager.h"
#include "game/events/daily/ui_daily_calendar_day.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/ui_level_button.h"
#include "game/home/ui_level_text.h"
#include "game/level/guide/guide_manager.h"
#include "game/shop/ad_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_championship_entry.h"
#include "game/ui/input_lock.h"
#include "game/ui/messages/ui_text_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/reward/pending_rewards.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

constexpr int kThemeRewardTips = CoreText::kThemeUnlocked;
constexpr int kEndlessTipTitle = CoreText::kNotice;
constexpr int kEndlessTipContent = 70438;
constexpr int kEndlessTipButton = CoreText::kOkay;
// Together the two times put the press 1.1 seconds after the button has appeared.
constexpr double kLevelButtonFadeSeconds = 0.5;
constexpr double kLevelButtonPressDelay = 0.6;

// The close of any of these pages ends the wait in ShowRewardPage, whichever of them it opened.
bool IsRewardPage(const QString& name) {
  return name == UiName::UI_GAME_REWARD_S || name == UiName::UI_BADGE_SHOW || name == UiName::UI_CHAMPION_RANK ||
         name == UiName::UI_MEDAL_NEW_LIST;
}

bool TournamentRuns() {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  return tournament.IsSystemOpened() && tournament.IsOnProgressing();
}

}  // namespace

ZG_REGISTER(UiGameSucceed)

void UiGameSucceed::OnCreate() {
  leagueBtn_Scale = champEntry;
  rankListButton.SetActive(false);
  levelButtonTouch.OnClick(this, [this] { OnClickLevelButton(); });
  themeButton.OnClick(this, [this] { OnClickThemeButton(); });
  infoButton.OnClick(this, [this] { OnClickInfoBtn(); });
  rankListButton.OnClick(this, [this] { OnClickRankListButton(); });
  if (champEntry) Button(champEntry).OnClick(this, [] { UIChampionshipEntry::OnClickEntry(); });
}

// The panel shows from `Init` until the next level is bound, which ends the success state.
void UiGameSucceed::Update() {
  // Both conditions must fail before the panel hides, so a running sequence keeps it up even if
  // the flag has been cleared.
  if (!GameSceneController::Instance().IsInGameSucceed && !IsShowing()) node().SetActive(false);
}

void UiGameSucceed::Init(GameSucceedParam param) {
  mParam = std::move(param);
  // The reference points into the member, not into the moved-from argument, so it holds for the
  // rest of the method.
  const GameSucceedParam& p = *mParam;
  node().SetActive(true);
  node().Set("overBanner", ADManager::Instance().CanShowBanner());
  // The level is booked, and so are its rewards, which the panel shows only after its sliders have run.
  themeRewardPending_ = p.themeToCollect ? PendingRewards::Keep({}, {p.themeToCollect->Id}, PropFrom::Chapter) : 0;
  levelRewardPending_ = p.levelRewardCanCollect
                            ? PendingRewards::Keep({{p.levelRewardID, p.levelRewardCount}}, {}, PropFrom::Chapter)
                            : 0;

  if (CommonMethod::IsPlayDailyLevel()) {
    if (levelText) levelText->SetAsEmpty();
    themeText.SetText({});
  } else {
    if (levelText) {
      if (TournamentRuns() && p.isNewMainLevel) {
        levelText->SetAsEmpty();
      } else {
        levelText->SetLastLevelText(p.levelConfig);
      }
    }
    const auto& level = GameSceneController::Instance().CurrentLevelData();
    themeText.SetText(level ? level->ThemeName().toUpper() : QString());
  }

  // From here on the pieces that the sequence brings in later are hidden. The panel may be one
  // that an earlier level has used, with its button and effects still showing.
  levelButtonTouch.SetActive(false);
  levelButtonEffect.SetActive(false);
  if (timeLimitProp) timeLimitProp->Hide();
  wheelEntry.SetActive(false);
  beeIcon.SetActive(false);
  soloRewards.SetActive(false);
  themeEffect.SetActive(false);
  SetLevelSliderActive(false);
  if (auto* tournament = champEntry ? champEntry.Get<UIChampionshipEntry>() : nullptr) tournament->Refresh();
  // The avatar may have changed since the panel last showed: a new icon worn, a crown won.
  if (uIHead) uIHead->Refresh();
  ShowPerosonalTreasureChest();

  if (p.isNewMainLevel) {
    // The sliders start at the values from before this level, and Open moves them on: a gift
    // slider set to 9 of 10 here reaches 10 of 10 in step 7.
    if (levelGiftSlider) levelGiftSlider->SetProgress(p.levelRewardBeforeValue, p.levelRewardTotalLevelCount);
    if (!p.isEndlessLevel) {
      if (themeSlider) themeSlider->SetProgress(p.themeRewardBeforeValue, p.themeRewardTotalLevelCount);
      themeIcon.SetSprite(ThemeManager::Instance().GetNextThemeIcon());
      RefreshThemeSliderText(false);
    }
  }
  // The stars fly on timers of their own; neither Init nor Open waits for them.
  if (TournamentRuns() && ChampionshipManager::Instance().HaveJoinChampion()) PlayTourStarFlyAnim();
}

Task UiGameSucceed::Open() {
  showing_ = true;
  // The guard clears the flag on each way out, including the early return of a daily puzzle, so
  // Update can hide the panel afterwards.
  const ScopeGuard shown([this] { showing_ = false; });
  // The copy lives in the coroutine's frame, so the checks in this method keep their values across
  // all the waits.
  const GameSucceedParam p = *mParam;
  GameSceneController& scene = GameSceneController::Instance();
  const bool daily = CommonMethod::IsPlayDailyLevel();

  // 1: the medals
  scene.IsInGameSucceed = true;
  // Started without a wait: the sounds play while the medals and the opening animation go on.
  if (daily) StartTask(PlayDailyFinishSound());
  bool showBadgeMissions = false;
  // The stored value moves from 1 to 2 here, so a later level that finds 2 skips this. The local
  // flag remembers the case for step 5, when the stored value no longer tells it.
  if (p.isNewMainLevel && AchivimentManager::Instance().IsSuccessStartUp() &&
      UPlayerPrefs::GetInt(GuideManager::kMedalShowed) == 1) {
    showBadgeMissions = true;
    UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2);
    AchivimentManager::Instance().CheckOpenNewTaskOnUIAchiviment();
  }
  co_await SetAchivimentState();

  // 2
  UpdateState(0.1);
  co_await Wait(OPEN_ANIM_TIME);

  if (p.isNewMainLevel) {
    // 3: the theme
    if (!p.isEndlessLevel) {
      Animator(giftThemeAnim).SetTrigger(p.themeRewardIsCollected ? "Collected" : "Reset");
      // A collected theme has equal start and end values, so its slider has no way to go and the
      // step is skipped.
      if (!p.themeRewardIsCollected) co_await IncreaseThemeSlider();
    }
    // 4: a tournament's award
    if (ChampionshipManager::Instance().IsSystemOpened() && ChampionshipManager::Instance().HaveUnClaimedReward()) {
      co_await ShowRewardPage(UiName::UI_CHAMPION_RANK);
      co_await FlyCrown();
    }
    // 5: the badge missions
    if (showBadgeMissions && AchivimentManager::Instance().IsShowAchiviment())
      co_await ShowRewardPage(UiName::UI_MEDAL_NEW_LIST);
    co_await Wait(SLIDERS_INTERVAL);

    // 6: the treasure chest
    const PersonalTreasureChestManager& chest = PersonalTreasureChestManager::Instance();
    auto* widget = personalTreasureChest ? personalTreasureChest.Get<UIPersonalTreasureChest>() : nullptr;
    if (widget && chest.sliderState == PersonalTreasureChestManager::ChestState::Open && !chest.SliderCompleted()) {
      // An amount of zero skips the flight, but the widget still gets its AddMissionAmount step.
      if (chest.sliderAmount > 0)
        co_await widget->FlyPersonalTreasureChestSymbol(node().Position(), chest.sliderAmount);
      co_await widget->AddMissionAmount();
    }

    // 7: the gift
    SetLevelSliderActive(true);
    co_await IncreaseLevelGiftSlider();
    co_await Wait(SLIDERS_FINISH_WAIT_TIME);
  }

  // 8
  if (daily) co_return co_await DailyFinish();
  if (!GameSceneController::GetInterstitialAdTiming() && ADManager::Instance().CanShowInter()) {
    co_await scene.ShowInter();
  }
  co_await ShowTimeLimitAndBeeProp();     // 10
  co_await CheckPersonalTreasureChest();  // 11
  // An offer that the level brought opens before the button comes, so that none covers it as the player reaches for it.
  {
    // The caller's lock would keep the player from answering an offer, so it is lifted for this
    // wait. The block ends before the button is shown.
    const InputUnlock unlock;
    PageManager& pages = PageManager::Instance();
    co_await WaitWhile([&pages] { return pages.IsPopUpWaiting() || !pages.IsFullPageAlone(); });
  }
  // 9: the button comes last, so that the sequence ends, and the caller's lock goes, in the frame that first draws it.
  ShowLevelButton();

  // 12
  if (p.isEndlessLevel && !CommonMethod::AllCommonLevelFinish()) {
    // The notice can outlive this panel, so its callback holds a reference that it tests before
    // use instead of a bare pointer.
    const Ref<UiGameSucceed> self = this;
    PageManager::Instance().OpenUI(UiName::UI_TEXT_TIPS,
                                   UITextTipsData(kEndlessTipTitle, kEndlessTipContent, kEndlessTipButton, [self] {
                                     ThemeManager::Instance().SetLatelyUnlockedCommonLevelTheme(false);
                                     if (self) self->OnClickLevelButton();
                                   }));
  }
  // Runs without waiting for the notice above to be answered.
  FinishSequence();
}

void UiGameSucceed::FinishSequence() const {
  // Both ends of Open, the usual and the daily one, pass through here. The flag drops before the
  // event goes out, so listeners that refresh the home page find the sequence over.
  GameSceneController::Instance().isOnSucceed = false;
  EventDispatcher::TriggerEvent(EventKey::E_RefreshHomeUI);
}

Task UiGameSucceed::ShowRewardPage(QString pageName, std::any param) {
  // The flag is raised before the page opens; the close listener lowers it, and the wait at the
  // end polls it.
  mIsShowingReward = true;
  PageManager::Instance().OpenUI(pageName, std::move(param));
  // The listener is registered under this object, which stays in the coroutine's frame until the
  // wait is over.
  const Mortal listening;
  PageManager::RegisterUiClosedEvent(&listening, [this](const QString& closed, PageBase*) {
    if (IsRewardPage(closed)) mIsShowingReward = false;
  });
  const InputUnlock unlock;
  co_await WaitWhile([this] { return mIsShowingReward; });
}

Task UiGameSucceed::IncreaseThemeSlider() {
  const GameSucceedParam& p = *mParam;
  // When this level completes the theme, the slider's text goes before the slider fills up.
  RefreshThemeSliderText(p.themeRewardCanCollect());
  if (themeSlider) co_await themeSlider->ChangeProgress(p.themeRewardCurrentValue, AudioName::progress_increase);
  // Most of the way ends here: a level that unlocks no theme just moves the slider on.
  if (!p.themeRewardCanCollect()) co_return;

  themeEffect.SetActive(true);
  themeEffect.Play();
  Animator(giftThemeAnim).SetTrigger("Collect");
  co_await Wait(THEME_UNLOCK_WAIT_TIME);

  AudioManager::Instance().PlaySound(AudioName::progress_full);
  GameRewardParam themeReward(*p.themeToCollect, PropFrom::Chapter, LocalLanguage::Item(kThemeRewardTips));
  // The exchange passes the pending row to this page and zeroes the member, so the same id cannot
  // be handed out twice.
  themeReward.pendingId = std::exchange(themeRewardPending_, 0);
  co_await ShowRewardPage(UiName::UI_GAME_REWARD_S, std::move(themeReward));

  // The slider now shows the way to the following theme.
  const int level = DataManager::Player().CurrentLevel;
  const ThemeProgress next = ThemeManager::Instance().ThemeUnlockProgress(level).value_or(ThemeProgress{1, 1, false});
  // The same rule as in GameSucceedParam: an uncollected theme starts one step back, so a current
  // value of 1 shows as 0.
  if (themeSlider) themeSlider->SetProgress(next.current + (next.collected ? 1 : 0) - 1, next.max);
  RefreshThemeSliderText(next.collected);
  themeIcon.SetSprite(ThemeManager::Instance().GetNextThemeIcon(level));
}

Task UiGameSucceed::IncreaseLevelGiftSlider() {
  const GameSucceedParam& p = *mParam;
  // The effect is added beside the slider before it moves, and just for the level that fills it.
  if (p.levelRewardCanCollect && levelGiftSlider) {
    ResourcesManager::Instantiate(Effect_Slider_Path, levelGiftSlider->node().Parent());
  }
  if (levelGiftSlider) co_await levelGiftSlider->ChangeProgress(p.levelRewardCurrentValue, AudioName::progress_appear);
  // Short of the goal, say at 4 of 10, the slider's move is all there is; the box stays shut.
  if (!p.levelRewardCanCollect) co_return;

  Animator(giftAnim).SetTrigger("Collect");
  AudioManager::Instance().PlaySound(AudioName::sfx_dailyreward_gift);
  // The reward page waits until the box has had its time to open.
  co_await Wait(GIFT_BOX_OPEN_ANIM_TIME);
  GameRewardParam levelReward(p.levelRewardID, p.levelRewardCount, PropFrom::Chapter);
  levelReward.pendingId = std::exchange(levelRewardPending_, 0);
  co_await ShowRewardPage(UiName::UI_GAME_REWARD_S, std::move(levelReward));
}

// From its first frame the button reads the level that it leads to and takes taps; the press and the glow that
// follow only draw the eye.
void UiGameSucceed::ShowLevelButton() {
  if (UILevelText* label = levelButton ? levelButton->LevelText() : nullptr) label->SetLatestLevelText();
  levelButtonTouch.SetActive(true);
  levelButtonTouch.SetTakesTouches(true);
  levelButtonTouch.SetAlpha(0);
  // Not awaited, so Open can finish while the button still fades in.
  StartTask(DrawEyeToLevelButton());
}

Task UiGameSucceed::DrawEyeToLevelButton() {
  co_await Tween::Fade(levelButtonTouch, 1, kLevelButtonFadeSeconds);
  co_await Wait(kLevelButtonPressDelay);
  // The button takes taps during the fade, so the player may have left already. The press, the
  // glow and the sound are then dropped.
  if (!levelButtonTouch.IsActiveInHierarchy()) co_return;
  Animator(levelButtonTouch).SetTrigger("Pressed");
  levelButtonEffect.SetActive(true);
  AudioManager::Instance().PlaySound(AudioName::progress_full);
}

Task UiGameSucceed::DailyFinish() {
  co_await Wait(WaitForDailyIconShow);
  const Node anim = ResourcesManager::Instantiate(Daily_Finish_Anim_Path, PageManager::Instance().node());
  // If the animation or its day cell cannot be found, the waits still run and the calendar still
  // opens.
  if (auto* day = anim ? anim.GetInChildren<UIDailyCalendarDay>() : nullptr) {
    DailyManager& daily = DailyManager::Instance();
    // The cell shows the date of the puzzle being played, which can be an earlier day; today's
    // date is passed beside it.
    day->SetData(UIDailyCalendarDayData(daily.CurrentPlayDate().date(), DailyManager::TodayDate().date()), false);
  }
  co_await Wait(WaitForDailyStarAppear);
  AudioManager::Instance().PlaySound(AudioName::get_prop);
  co_await Wait(WaitForOpenDailyCalendar);
  PageManager::Instance().OpenUI(UiName::UI_DAILY_CALENDAR, true);
  FinishSequence();
}

Task UiGameSucceed::PlayDailyFinishSound() {
  // Three sounds, half a second apart, so the last one starts about a second after the first.
  AudioManager::Instance().PlaySound(AudioName::progress_appear);
  co_await Wait(0.5);
  AudioManager::Instance().PlaySound(AudioName::progress_increase);
  co_await Wait(0.5);
  AudioManager::Instance().PlaySound(AudioName::progress_full);
}

void UiGameSucceed::OnClickLevelButton() {
  if (bTestFlyMedal) return TestFlyMedal();
  // With the flag down and the sequence over, Update may hide the panel. It is cleared before the
  // next level is started.
  GameSceneController::Instance().IsInGameSucceed = false;
  // Open has already had its own place for an ad, so none is asked for here.
  UILevelButton::PlayCurrentLevel(/*needOpenMenu=*/false, GuideManager::Instance().NeedShowRate(),
                                  /*needShowInter=*/false);
}

void UiGameSucceed::SetLevelSliderActive(bool active) const {
  if (levelGiftSlider) levelGiftSlider->node().Parent().Parent().SetActive(active);
}

void UiGameSucceed::RefreshThemeSliderText(bool hide) const { themeSliderText.SetActive(!hide); }

}  // namespace zg
